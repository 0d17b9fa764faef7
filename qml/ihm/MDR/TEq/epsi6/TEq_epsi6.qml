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

    function setCoefficient(index, text) {
        var v = Number(text);
        if (text === "" || isNaN(v))
            return ;

        var current = [epsi6A, epsi6B, epsi6C, epsi6D][index];
        if (v === current)
            return ;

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
                Layout.preferredWidth: 16 * styleGraphique.intBodyTxtSize
                model: [qsTr("√[E(θ)/E(10°C)]"), qsTr("Polynôme 3ème degré")]
                currentIndex: root.law
                font.pixelSize: styleGraphique.intBodyTxtSize
                onActivated: {
                    root.law = index;
                    root.epsi.setLoi(index);
                    graph.requestPaint();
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

                TextField {
                    objectName: "coefficient" + index
                    Layout.preferredWidth: 10 * styleGraphique.intBodyTxtSize
                    text: [epsi6A, epsi6B, epsi6C, epsi6D][index].toString()
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onEditingFinished: root.setCoefficient(index, text)
                }

            }

        }

    }

    Canvas {
        id: graph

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
            var mx = 4 * fs, my = 2 * fs;
            var w = width - 2 * mx, h = height - 2 * my;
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
            for (var x = thetaMin; x <= thetaMax; x += 10) ctx.fillText(x.toFixed(0), mx + w * (x - thetaMin) / (thetaMax - thetaMin) - 6, my + h + 1.2 * fs)
            ctx.fillText(hi.toFixed(0), 2, my + 4);
            ctx.fillText(lo.toFixed(0), 2, my + h);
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
