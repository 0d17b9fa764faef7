// A page of a small program whose texts the English catalogue check reads; never compiled.
#include <QObject>

class Page : public QObject
{
    Q_OBJECT

public:
    QString title() const { return tr("Texte traduit"); }
    QString untranslated() const { return tr("Texte sans anglais"); }
    QString unfinished() const { return tr("Texte à finir"); }
};
