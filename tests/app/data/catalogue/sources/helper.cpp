// A file translating with a helper of its own, outside any class: the check cannot file its text; never compiled.
#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Page", text);
}

QString said()
{
    return tr("Texte d'une fonction libre");
}

} // namespace
