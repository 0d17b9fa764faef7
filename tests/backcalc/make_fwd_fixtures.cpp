// Writes the kernel-made ".fwd" fixtures of the back-calculation tests into the folder given as argument:
//   make_fwd_fixtures <elastcore library> <folder>
// Run again only when the fixtures must change; the recovery tests check that they still match the kernel.
#include "fwdfixturewriter.h"
#include "mechkernellibrary.h"
#include "projetrc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {
bool write(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(text.toLatin1()) == text.toLatin1().size();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_fwd_fixtures <elastcore library> <folder>\n");
        return 2;
    }
    MechKernelLibrary kernel(QString::fromLocal8Bit(argv[1]));
    ProjetRC project(nullptr, &kernel);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    const QList<fwdfixture::Drop> drops{{1, 50.2}, {2, 49.8}, {3, 50.0}, {4, 65.3}, {5, 64.9}, {6, 65.1}};
    const QList<fwdfixture::Drop> lightDrops{{1, 1.0}, {2, 1.0}, {3, 1.0}, {4, 1.0}, {5, 1.0}, {6, 1.0}};
    const QList<fwdfixture::Drop> heavyDrops{{1, 50.0}, {2, 50.0}, {3, 50.0}, {4, 50.0}, {5, 50.0}, {6, 50.0}};
    const bool ok =
        write(folder.filePath(QStringLiteral("kernel3.fwd")),
              fwdfixture::makeExport(project, {{0.10, 5000, 0.35}, {0.30, 300, 0.35}, {1.0, 80, 0.35}}, drops)) &&
        write(folder.filePath(QStringLiteral("kernel4.fwd")),
              fwdfixture::makeExport(
                  project, {{0.08, 6000, 0.35}, {0.20, 1500, 0.35}, {0.30, 200, 0.35}, {1.0, 50, 0.35}}, drops)) &&
        // A two-layer ground under six light drops of 1 kN, recorded with a noise of ±2 µm: a three-layer model of it
        // fits the noise, and presses a modulus on its bound.
        write(folder.filePath(QStringLiteral("kernel2noisy.fwd")),
              fwdfixture::makeExport(project, {{0.15, 200, 0.35}, {1.0, 150, 0.35}}, lightDrops, {0.0}, 2.0, 29)) &&
        // The same ground under six drops of 50 kN with the same noise: the deflections stand well above it, and a
        // three-layer model meets them within a few µm.
        write(folder.filePath(QStringLiteral("kernel2heavy.fwd")),
              fwdfixture::makeExport(project, {{0.15, 200, 0.35}, {1.0, 150, 0.35}}, heavyDrops, {0.0}, 2.0, 29)) &&
        // A four-layer pavement surveyed at three stations with a noise of ±2 µm: a grid through its moduli comes
        // within a few µm² of the mean basin, closer than a fit started away from that combination ends.
        write(folder.filePath(QStringLiteral("kernel4noisy3.fwd")),
              fwdfixture::makeExport(project,
                                     {{0.08, 7000, 0.35}, {0.20, 12000, 0.35}, {0.30, 250, 0.35}, {1.0, 50, 0.35}},
                                     drops, {0.0, 50.0, 100.0}, 2.0, 7));
    return ok ? 0 : 1;
}
