import ".."
import "../../../common"
import DamageView 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The ε6 page: how the fatigue strain of the bituminous layers varies with temperature, and the law drawn over the
// window's temperature range.
Item {
    id: root

    readonly property var epsi: project.getEpsiData()
    property int law: 0

    function value(t) {
        if (law === 1)
            return epsi6A * t * t * t + epsi6B * t * t + epsi6C * t + epsi6D;

        return 1;
    }

    // The first temperature of the calculation's range where the polynomial law gives ε6 <= 0, or NaN when none:
    // the calculation refuses such a law, and the page says so at once.
    function firstNonPositive() {
        if (law !== 1)
            return NaN;

        for (var t = -20; t <= 50; ++t) {
            if (!(value(t) > 0))
                return t;

        }
        return NaN;
    }

    function setCoefficient(index, v) {
        if (index === 0) {
            epsi6A = v;
            epsi.setP0(v);
        } else if (index === 1) {
            epsi6B = v;
            epsi.setP1(v);
        } else if (index === 2) {
            epsi6C = v;
            epsi.setP2(v);
        } else {
            epsi6D = v;
            epsi.setP3(v);
        }
        graph.requestPaint();
    }

    objectName: "teqEpsi6Page"
    Component.onCompleted: {
        law = epsi.getLoi() === 1 ? 1 : 0;
        graph.requestPaint();
    }

    ColumnLayout {
        id: form

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: 2 * styleGraphique.k
        spacing: styleGraphique.k

        RowLayout {
            Label {
                text: qsTr("Loi : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

            ComboBox {
                objectName: "lawCombo"
                Layout.preferredWidth: 20 * styleGraphique.intBodyTxtSize
                currentIndex: root.law
                font.pixelSize: styleGraphique.intBodyTxtSize
                onActivated: {
                    root.law = index;
                    root.epsi.setLoi(index);
                    graph.requestPaint();
                }

                model: WordList {
                    words: [qsTr("√[E(θ)/E(10°C)]") + traducteur.emptyString, qsTr("Polynôme 3ème degré") + traducteur.emptyString]
                }

            }

        }

        Label {
            visible: root.law === 1
            text: qsTr("ε6(θ)/ε6(10°C) = A θ³ + B θ² + C θ + D") + traducteur.emptyString
            font.pixelSize: styleGraphique.intBodyTxtSize
        }

        Repeater {
            model: ["A : ", "B : ", "C : ", "D : "]

            RowLayout {
                visible: root.law === 1

                Label {
                    Layout.preferredWidth: 3 * styleGraphique.intBodyTxtSize
                    text: qsTr(modelData) + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                TEqNumberField {
                    objectName: "coefficient" + index
                    Layout.preferredWidth: 10 * styleGraphique.intBodyTxtSize
                    decimals: -1
                    value: [epsi6A, epsi6B, epsi6C, epsi6D][index]
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onEdited: root.setCoefficient(index, number)
                }

            }

        }

        Label {
            objectName: "lawWarning"
            visible: !isNaN(root.firstNonPositive())
            Layout.maximumWidth: 30 * styleGraphique.intBodyTxtSize
            wrapMode: Text.WordWrap
            color: "red"
            text: qsTr("Avec ces coefficients, ε6(θ) ≤ 0 à %1 °C : le calcul sera refusé. Choisissez A, B, C et D pour que la loi reste positive de -20 à 50 °C.").arg(root.firstNonPositive()) + traducteur.emptyString
            font.pixelSize: styleGraphique.intBodyTxtSize
        }

    }

    DamageView {
        id: ticks
    }

    // The axes' titles are written when the graph is drawn: a change of language draws it again.
    Connections {
        function onLanguageChanged() {
            graph.requestPaint();
        }

        target: traducteur
    }

    Canvas {
        id: graph

        // The labels of the vertical graduations last drawn, for the tests.
        property var yLabels: []

        objectName: "epsi6Graph"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: form.right
        anchors.right: parent.right
        anchors.margins: 2 * styleGraphique.k
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            var fs = styleGraphique.intBodyTxtSize;
            // Room for the tick labels on the left and below, and for the axis titles.
            var mx = 5 * fs, my = 2 * fs;
            var w = width - mx - 2 * fs, h = height - my - 3 * fs;
            var lo = root.law === 1 ? Infinity : -5, hi = root.law === 1 ? -Infinity : 5;
            var pts = [];
            for (var t = thetaMin; t <= thetaMax; t += 1) {
                var v = root.value(t);
                pts.push([t, v]);
                if (root.law === 1) {
                    lo = Math.min(lo, v);
                    hi = Math.max(hi, v);
                }
            }
            if (root.law === 1 && hi === lo) {
                lo -= 5;
                hi += 5;
            }
            ctx.strokeStyle = myColor.colForeground;
            ctx.fillStyle = myColor.colForeground;
            ctx.font = Math.round(fs * 0.8) + "px sans-serif";
            ctx.strokeRect(mx, my, w, h);
            // Graduations: 1, 2 or 5 times a power of ten, labelled with the decimals their step needs.
            ctx.textAlign = "center";
            // Half as many graduations where their labels would run into each other.
            var sx = ticks.niceStep(thetaMax - thetaMin);
            if (w * sx / (thetaMax - thetaMin) < 3 * fs)
                sx = ticks.niceStep(2 * (thetaMax - thetaMin));

            for (var x = ticks.firstTick(thetaMin, sx); x <= thetaMax + 1e-09 * sx; x += sx) ctx.fillText(ticks.tickText(x, sx), mx + w * (x - thetaMin) / (thetaMax - thetaMin), my + h + 1.1 * fs)
            ctx.textAlign = "right";
            var sy = ticks.niceStep(hi - lo);
            if (h * sy / (hi - lo) < 1.6 * fs)
                sy = ticks.niceStep(2 * (hi - lo));

            var labels = [];
            for (var y = ticks.firstTick(lo, sy); y <= hi + 1e-09 * sy; y += sy) {
                labels.push(ticks.tickText(y, sy));
                ctx.fillText(labels[labels.length - 1], mx - 0.3 * fs, my + h - h * (y - lo) / (hi - lo) + 0.3 * fs);
            }
            yLabels = labels;
            ctx.font = "bold " + Math.round(fs * 0.9) + "px sans-serif";
            ctx.textAlign = "center";
            ctx.fillText(qsTr("θ (°C)"), mx + w / 2, my + h + 2.3 * fs);
            ctx.textAlign = "left";
            ctx.fillText(qsTr("ε6(θ)/ε6(10°C)"), mx, my - 0.5 * fs);
            ctx.strokeStyle = myColor.colAccent;
            ctx.lineWidth = 2;
            ctx.beginPath();
            for (var i = 0; i < pts.length; ++i) {
                var px = mx + w * (pts[i][0] - thetaMin) / (thetaMax - thetaMin);
                var py = my + h - h * (pts[i][1] - lo) / (hi - lo);
                if (i === 0)
                    ctx.moveTo(px, py);
                else
                    ctx.lineTo(px, py);
            }
            ctx.stroke();
        }
    }

}
