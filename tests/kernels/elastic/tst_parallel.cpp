// The kernel called from several threads at once: it keeps nothing between calls, so that every call gives, bit for
// bit, what it gives alone. Standard threads, so that the thread sanitiser follows them (VOREL_SANITIZE_THREAD).
#include "kernelcases.h"
#include "noyau5call.h"

#include <QtTest>

#include <thread>
#include <vector>

class TestParallel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void callsSideBySide();

private:
    ElastcoreApi m_api;
};

void TestParallel::initTestCase()
{
    QVERIFY2(m_api.complete(), qPrintable(m_api.error()));
}

// Every case of the test data, eight threads each running all of them in its own order, against one run each.
void TestParallel::callsSideBySide()
{
    QString error;
    const QVector<KernelCase> cases = readKernelCases(QStringLiteral(TEST_DATA_DIR "/kept.txt"), &error);
    QVERIFY2(!cases.isEmpty(), qPrintable(error));
    std::vector<Noyau5Call> serial;
    for (const KernelCase &c : cases) {
        serial.emplace_back(c.layers, c.radii, c.loadRadius);
        serial.back().run(m_api);
    }
    constexpr int THREADS = 8;
    std::vector<int> mismatches(THREADS, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&, t] {
            for (int n = 0; n < cases.size(); ++n) {
                const int i = (n * 7 + t * 3) % cases.size();
                Noyau5Call call(cases[i].layers, cases[i].radii, cases[i].loadRadius);
                call.run(m_api);
                if (call.stresses != serial[static_cast<size_t>(i)].stresses ||
                    call.displacements != serial[static_cast<size_t>(i)].displacements) {
                    ++mismatches[static_cast<size_t>(t)];
                }
            }
        });
    }
    for (std::thread &t : threads) {
        t.join();
    }
    for (int t = 0; t < THREADS; ++t) {
        QCOMPARE(mismatches[static_cast<size_t>(t)], 0);
    }
}

QTEST_GUILESS_MAIN(TestParallel)
#include "tst_parallel.moc"
