// The standard temperature model of the frost method: its tables (a surface cooling that starts at 1 degC and tends
// to -5 degC, a base at 14 degC) serve the screens and the note; the calculation sends the kernel the same law in
// closed form. Its five settings are kept and shown only.
#pragma once

#include "modeltemp.h"

class MirtDolveModel : public ModelTemp
{
    Q_OBJECT

public:
    explicit MirtDolveModel(QObject *parent = nullptr);

    // The method's coefficient A of the standard model, Kcr on the weather page, until the user types another.
    static constexpr double STANDARD_KCR = 0.7;

    Q_INVOKABLE int getNodeNB() const { return m_nodeNB; }
    Q_INVOKABLE double getDeltaT() const { return m_deltaT; }
    Q_INVOKABLE double getStepTime() const { return m_stepTime; }
    Q_INVOKABLE int getLevelNB() const { return m_levelNB; }
    Q_INVOKABLE int getStepNB() const { return m_stepNB; }
    Q_INVOKABLE void setNodeNB(int value) { m_nodeNB = value; }
    Q_INVOKABLE void setDeltaT(double value) { m_deltaT = value; }
    Q_INVOKABLE void setStepTime(double value) { m_stepTime = value; }
    Q_INVOKABLE void setLevelNB(int value) { m_levelNB = value; }
    Q_INVOKABLE void setStepNB(int value) { m_stepNB = value; }

    void fillStandardTables();

private:
    int m_nodeNB = 240;
    double m_deltaT = 1.0;
    double m_stepTime = 1.0;
    int m_levelNB = 4;
    int m_stepNB = 6;
};
