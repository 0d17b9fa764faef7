/*
 * Gathers the user-made materials out of the database and prints them as a table, one row each.
 * The two steps are separate: the first walks the database and returns pointers, the second
 * formats whatever list it is handed and knows nothing of the database. The list only borrows its
 * materials, so they must still exist when the table is written. The text goes through a stream
 * onto a file writer, and the result is settled only by the final commit.
 */
#include "usermatlibexport.h"

#include "material.h"
#include "materialdb.h"
#include "safefilewriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <QTextStream>

namespace {
// Six significant digits, exponent form below 1e-4 and from 1e6 on, no trailing zeros: 0.35, 1.23457e+06, 1e-05.
QString exportedNumber(double value)
{
    return QString::number(value, 'g', 6);
}
} // namespace

QList<const Material *> UserMatLibExport::userMaterials(const MaterialDB &db, int *total)
{
    QList<const Material *> users;
    int count = 0;
    for (int t = 0; t < db.get_nbTypes(); ++t) {
        for (int b = 0; b < db.get_nbBib(); ++b) {
            for (int v = 0; v < db.get_nbVoies(); ++v) {
                for (int i = 0; i < db.get_nbMat(t, b, v); ++i) {
                    const Material *m = db.getMat(t, b, v, i);
                    if (!m)
                        continue;
                    // Counted before the status test, so the total covers every material present,
                    // not just the user's. With three slots, one null and one of the two others
                    // "User", total is 2 and the list holds 1.
                    ++count;
                    if (m->getStatut() == QLatin1String("User"))
                        users.append(m);
                }
            }
        }
    }
    // The total is optional: a caller that wants only the list passes nothing.
    if (total)
        *total = count;
    return users;
}

bool UserMatLibExport::write(const QString &path, const QList<const Material *> &materials)
{
    SafeFileWriter file(path);
    QTextStream out(file.device());
    // Set before the first output, so that the accented letters of the title and names are encoded
    // as UTF-8.
    out.setCodec("UTF-8");
    const QDateTime now = QDateTime::currentDateTime();
    const QString datePattern = QCoreApplication::translate("Session", "dd/MM/yyyy");
    out << QStringLiteral("Bibliothèque des matériaux utilisateur") << '\n';
    out << now.toString(datePattern) << QStringLiteral(" à ") << now.toString(QStringLiteral("hh:mm:ss")) << '\n';
    out << '\n';
    // These twenty titles match the twenty values of each row below by position alone: a column
    // added, removed or moved here must be changed there too.
    const QStringList titles = {
        QStringLiteral("Statut"),       QStringLiteral(" Nom"),    QStringLiteral(" E"),
        QStringLiteral(" Nu"),          QStringLiteral(" Epsi6"),  QStringLiteral(" T-10"),
        QStringLiteral(" T0"),          QStringLiteral(" T10"),    QStringLiteral(" T20"),
        QStringLiteral(" T30"),         QStringLiteral(" T40"),    QStringLiteral(" -1/b"),
        QStringLiteral(" SN"),          QStringLiteral(" Sh"),     QStringLiteral(" Kc"),
        QStringLiteral(" Kd"),          QStringLiteral(" Sigma6"), QStringLiteral(" Trafic faible"),
        QStringLiteral(" Trafic fort"), QStringLiteral(" pente B")};
    out << titles.join(QLatin1Char('\t')) << '\n';
    // Each pointer is used unchecked, so the list must hold no null; an empty list still gives the
    // title, date and column titles.
    for (const Material *m : materials) {
        const QStringList fields = {m->getStatut(),
                                    m->getNom(),
                                    exportedNumber(m->getE(15)),
                                    exportedNumber(m->getNu()),
                                    exportedNumber(m->getEpsi6()),
                                    QString::number(m->getTm10()),
                                    QString::number(m->getTp0()),
                                    QString::number(m->getTp10()),
                                    QString::number(m->getTp20()),
                                    QString::number(m->getTp30()),
                                    QString::number(m->getTp40()),
                                    exportedNumber(m->getInvb()),
                                    exportedNumber(m->getSN()),
                                    exportedNumber(m->getSh()),
                                    exportedNumber(m->getKc()),
                                    exportedNumber(m->getKd()),
                                    exportedNumber(m->getSigma6()),
                                    QString::number(m->getFaibleT()),
                                    QString::number(m->getFortT()),
                                    exportedNumber(m->getB())};
        out << fields.join(QLatin1Char('\t')) << '\n';
    }
    out << '\n';
    // The stream keeps text in its own buffer. Without this flush, the status test could miss a
    // failed write and the commit could come before the last rows reach the device.
    out.flush();
    if (out.status() != QTextStream::Ok) {
        file.fail(SafeFileWriter::Failure::WriteError);
        return false;
    }
    return file.commit();
}
