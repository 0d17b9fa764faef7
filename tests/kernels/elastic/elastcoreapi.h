// The kernel library as the program sees it: loaded by path, every entry point resolved by name.
#ifndef ELASTCOREAPI_H
#define ELASTCOREAPI_H

#include <QLibrary>
#include <QString>

class ElastcoreApi
{
public:
    using Noyau5 = void (*)(double *, double *, double *, double *, double *, double *, double *, int *, int *);
    using Gauss = void (*)(double *, double *, const double *, const int *, const int *, const int *, const double *,
                           const double *, const double *, double *, const double *, const double *, const int *,
                           const int *);
    using Maxpiv = void (*)(double *, double *, const int *, int *, const int *);
    using Binitt = void (*)(double *, double *, double *);
    using Bessel = double (*)(const double *);

    // Loads the library built by this tree; the path comes from the build, never from a search.
    ElastcoreApi() : m_library(QStringLiteral(ELASTCORE_PATH))
    {
        noyau5 = reinterpret_cast<Noyau5>(m_library.resolve("NOYAU5"));
        gauss = reinterpret_cast<Gauss>(m_library.resolve("gauss_"));
        maxpiv = reinterpret_cast<Maxpiv>(m_library.resolve("maxpiv_"));
        binitt = reinterpret_cast<Binitt>(m_library.resolve("binitt_"));
        bj0 = reinterpret_cast<Bessel>(m_library.resolve("bj0f_"));
        bj1 = reinterpret_cast<Bessel>(m_library.resolve("bj1f_"));
        bj2 = reinterpret_cast<Bessel>(m_library.resolve("bj2f_"));
    }

    bool complete() const { return noyau5 && gauss && maxpiv && binitt && bj0 && bj1 && bj2; }
    QString error() const { return m_library.errorString(); }

    Noyau5 noyau5 = nullptr;
    Gauss gauss = nullptr;
    Maxpiv maxpiv = nullptr;
    Binitt binitt = nullptr;
    Bessel bj0 = nullptr;
    Bessel bj1 = nullptr;
    Bessel bj2 = nullptr;

private:
    QLibrary m_library;
};

#endif
