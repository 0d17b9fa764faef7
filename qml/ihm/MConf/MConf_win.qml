import "../common"
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Language, colour theme and display size of the current screen. A new zoom is applied on "Valider" and must be
// confirmed within fifteen seconds, else the previous one comes back.
Item {
    id: root

    // Always the window's scale: the page never holds a size of its own, so it follows every later zoom.
    readonly property real k: styleGraphique.k
    property real zoom: 1
    property real zoomGlob: config.zoomRatio
    property int seconde: 15
    property var confirmDialog: null

    function zoomFromSlider(v) {
        return config.booUHD ? v * (config.maxDuMin - 0.5) + 0.5 : v + 0.5;
    }

    function placeSlider() {
        hrBox.checked = config.booUHD;
        slider.value = config.booUHD ? (zoom - 0.5) / (config.maxDuMin - 0.5) : zoom - 0.5;
    }

    // The slider's range follows the high-resolution mode; leaving it brings a zoom above 150 % back to 150 %.
    function reparameter(ticked) {
        if (ticked) {
            config.booUHD = true;
            slider.value = (zoom - 0.5) / (config.maxDuMin - 0.5);
        } else {
            config.booUHD = false;
            if (zoom >= 1.5) {
                slider.value = 1;
                zoom = 1.5;
            } else {
                slider.value = zoom - 0.5;
            }
        }
    }

    function resizeWindow() {
        window.height = Math.min(styleGraphique.intMinWdwHtr * k, window.screen.desktopAvailableHeight);
        window.width = Math.min(styleGraphique.intMinWdwLrg * k, window.screen.desktopAvailableWidth);
    }

    function goHome() {
        principalLoader.source = Qt.resolvedUrl("../Home.qml");
    }

    // The settings are the program's, kept on quitting: nothing is lost.
    function unsavedChanges() {
        return false;
    }

    function endCountdown() {
        timerValide.stop();
        seconde = 15;
    }

    function closeDialog() {
        if (confirmDialog) {
            confirmDialog.close();
            confirmDialog.destroy();
            confirmDialog = null;
        }
    }

    // Zoom and mode back from the session's entry for this screen.
    function revert() {
        config.loadConfig();
        zoom = config.zoomRatio;
        reparameter(hrBox.checked);
        resizeWindow();
        endCountdown();
        closeDialog();
    }

    function validate() {
        if (Math.abs(zoom - config.zoomRatio) < 1e-09) {
            goHome();
            return ;
        }
        confirmDialog = questionTemplate.createObject(root, {
            "title": Qt.binding(function() {
                return qsTr("Valider") + traducteur.emptyString;
            }),
            "message": Qt.binding(function() {
                return qsTr("Etes-vous sûr(e) de vouloir conserver la configuration actuelle ?") + "\n" + qsTr("Si aucune action n'est effectuée, les paramètres seront reconfigurés dans ") + root.seconde + " s" + traducteur.emptyString;
            })
        });
        confirmDialog.yes.connect(function() {
            mySession.trace("Yes");
            config.saveConfig();
            endCountdown();
            goHome();
            closeDialog();
        });
        confirmDialog.no.connect(function() {
            mySession.trace("No");
            revert();
        });
        confirmDialog.open();
        timerValide.start();
        config.zoomRatio = zoom;
        resizeWindow();
    }

    objectName: "configurationPage"
    onZoomGlobChanged: placeSlider()
    Component.onCompleted: {
        hrBox.checked = config.booUHD;
        zoom = config.zoomRatio;
        placeSlider();
    }

    Timer {
        id: timerValide

        objectName: "timerValide"
        interval: 1000
        repeat: true
        onTriggered: {
            seconde = seconde - 1;
            // Unanswered at 0 s: the previous zoom comes back and the page stays open.
            if (seconde <= 0)
                revert();

        }
    }

    Component {
        id: questionTemplate

        QuestionDialog {
        }

    }

    Image {
        anchors.fill: parent
        source: "image://pictures/fond.png"
        fillMode: Image.PreserveAspectCrop
    }

    PageToolBar {
        id: toolBar

        objectName: "toolBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Configuration") + traducteur.emptyString
        onHomeClicked: root.goHome()
    }

    GridLayout {
        id: grid

        anchors.top: toolBar.bottom
        anchors.topMargin: 8 * root.k
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 2
        columnSpacing: 4 * root.k
        rowSpacing: 2 * root.k

        Label {
            Layout.preferredWidth: 30 * root.k
            text: qsTr("Langue") + traducteur.emptyString
            font.family: myFont.family
            font.pixelSize: styleGraphique.textSize
        }

        ComboBox {
            id: languageBox

            objectName: "languageBox"
            Layout.preferredWidth: 60 * root.k
            Layout.preferredHeight: 10 * root.k
            font.pixelSize: styleGraphique.textSize
            // The languages are named in their own tongue, whatever the interface language.
            model: ["Français", "English (Beta)"]
            currentIndex: mySession.langue
            onActivated: {
                mySession.langue = index;
                if (index === 0) {
                    traducteur.selectLanguage("fr");
                    mySession.setLanguage(0);
                } else if (index === 1) {
                    traducteur.selectLanguage("en");
                    mySession.setLanguage(1);
                } else {
                    traducteur.selectLanguage("fr");
                }
            }
        }

        Label {
            Layout.preferredWidth: 30 * root.k
            text: qsTr("Couleurs") + traducteur.emptyString
            font.family: myFont.family
            font.pixelSize: styleGraphique.textSize
        }

        ComboBox {
            objectName: "themeBox"
            Layout.preferredWidth: 60 * root.k
            Layout.preferredHeight: 10 * root.k
            font.pixelSize: styleGraphique.textSize
            enabled: false
            model: ["Carbon", "Ocean", "Sky", "Leaf"]
            currentIndex: myColorTheme.themeNumber
            onActivated: window.changeColorTheme(index)
        }

        Label {
            Layout.preferredWidth: 30 * root.k
            text: qsTr("Taille de l'affichage") + traducteur.emptyString
            font.family: myFont.family
            font.pixelSize: styleGraphique.textSize
        }

        RowLayout {
            Layout.preferredWidth: 60 * root.k
            Layout.preferredHeight: 10 * root.k

            Slider {
                id: slider

                objectName: "zoomSlider"
                Layout.fillWidth: true
                from: 0
                to: 1
                onMoved: {
                    root.zoom = root.zoomFromSlider(value);
                    forceActiveFocus();
                }
            }

            Label {
                objectName: "zoomPercent"
                Layout.preferredWidth: 15 * root.k
                text: Math.round(root.zoom * 100) + " %"
                font.family: myFont.family
                font.pixelSize: styleGraphique.intBodyTxtSize / config.zoomRatio * root.zoom
            }

        }

        Item {
            Layout.preferredWidth: 30 * root.k
            Layout.preferredHeight: 10 * root.k
        }

        CheckBox {
            id: hrBox

            objectName: "highResolutionBox"
            Layout.preferredHeight: 10 * root.k
            text: qsTr("Ecran haute résolution") + traducteur.emptyString
            font.family: myFont.family
            font.pixelSize: styleGraphique.textSize
            onClicked: root.reparameter(checked)
        }

    }

    Row {
        anchors.top: grid.bottom
        anchors.topMargin: 6 * root.k
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 5 * root.k

        Button {
            objectName: "cancelButton"
            height: 10 * root.k
            text: qsTr("Annuler") + traducteur.emptyString
            font.family: myFont.family
            font.pixelSize: styleGraphique.textSize
            onClicked: root.goHome()
        }

        Button {
            objectName: "validateButton"
            height: 10 * root.k
            text: qsTr("Valider") + traducteur.emptyString
            font.family: myFont.family
            font.pixelSize: styleGraphique.textSize
            onClicked: root.validate()
        }

    }

}
