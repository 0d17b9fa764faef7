import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Window 2.15
import Session 1.0
import WindowFit 1.0

ApplicationWindow {
    id: window

    property bool closeRequest: false
    property bool closeVorel2: false
    property real k1: Screen.pixelDensity
    property real k2: 0
    property bool chgmtResol: false
    // Working values shared by the weather-station and freezing-index pages of the frost module.
    property real meteoIRVal: 0
    property int meteoIRType: 0
    property int meteoStationType: 0
    property int meteoStationNb: 0
    property string meteoStationName: ""
    property real kcrVal: 0
    property real kiVal: 0

    // Whether the page shown holds changes not saved to its file: every page the loader shows says so with its
    // `unsavedChanges()`.
    function quitLosesChanges() {
        var page = principalLoader.item;
        return page !== null && page.unsavedChanges();
    }

    // The size the window takes from the size kept in millimetres, the zoom and the room its screen leaves it, in
    // whole pixels: a size kept from the window's own comes back the same, not a pixel short of it.
    function fittedWidth() {
        return Math.round(Math.min(styleGraphique.reaWdwLrg * styleGraphique.k, fit.roomWidth));
    }

    function fittedHeight() {
        return Math.round(Math.min(styleGraphique.reaWdwHtr * styleGraphique.k, fit.roomHeight));
    }

    // While a change of screen density settles, the window follows the zoom and its room, and those sizes are not
    // kept; a size that is none of them is the user's, who resized the window meanwhile, and is kept.
    function isUsersSize(size, fitted) {
        return Math.abs(size - fitted) >= 1;
    }

    function changeColorTheme(i) {
        if (i < 0 || i > 3)
            return ;

        var themes = [{
            "theme": Material.Dark,
            "accent": "#f48fb1",
            "foreground": "white",
            "background": "#4E4E4E",
            "primary": "#005a9b",
            "colF": "white",
            "colFI": "black",
            "colLB": "#7E7E7E",
            "colAccButB": "black",
            "colTextB": "#5D5D5D",
            "alarm": "#ffb3b3",
            "good": "#9be39f",
            "attention": "#ffadd2",
            "chargeImg": "w"
        }, {
            "theme": Material.Dark,
            "accent": "#33ceff",
            "foreground": "white",
            "background": "#2b2b37",
            "primary": "#141414",
            "colF": "white",
            "colFI": "black",
            "colLB": "#7E7E7E",
            "colAccButB": "#141414",
            "colTextB": "#64656c",
            "alarm": "#ff6b6b",
            "good": "#5cbf60",
            "attention": "#ff80ab",
            "chargeImg": "w"
        }, {
            "theme": Material.Light,
            "accent": "#4ea1d3",
            "foreground": "black",
            "background": "#d8e9ef",
            "primary": "#e85a71",
            "colF": "black",
            "colFI": "white",
            "colLB": "#d8e9ef",
            "colAccButB": "#e85a71",
            "colTextB": "#d8e9ef",
            "alarm": "#b71c1c",
            "good": "#1b5e20",
            "attention": "#ad1457",
            "chargeImg": ""
        }, {
            "theme": Material.Light,
            "accent": "brown",
            "foreground": "black",
            "background": "white",
            "primary": "#b2ffd6",
            "colF": "black",
            "colFI": "white",
            "colLB": "white",
            "colAccButB": "#b2ffd6",
            "colTextB": "white",
            "alarm": "#b71c1c",
            "good": "#1b5e20",
            "attention": "#ad1457",
            "chargeImg": ""
        }];
        var t = themes[i];
        var dark = t.theme === Material.Dark;
        myColorTheme.themeNumber = i;
        mySession.setColorTheme(i);
        myColor.colTheme = t.theme;
        myColor.colAccent = t.accent;
        myColor.colForeground = t.foreground;
        myColor.colBackground = t.background;
        myColor.colPrimary = t.primary;
        window.Material.theme = myColor.colTheme;
        window.Material.accent = myColor.colAccent;
        window.Material.foreground = myColor.colForeground;
        window.Material.background = myColor.colBackground;
        window.Material.primary = myColor.colPrimary;
        myColor.colB = t.background;
        myColor.colTitre1B = t.background;
        myColor.colF = t.colF;
        myColor.colAccButF = t.colF;
        myColor.colVoletF = t.colF;
        myColor.colFI = t.colFI;
        myColor.colLB = t.colLB;
        myColor.colAccButB = t.colAccButB;
        myColor.colTitre1F = dark ? "white" : t.foreground;
        myColor.colTextB = t.colTextB;
        myColor.colTextF = dark ? "white" : t.foreground;
        myColor.colVoletB = t.background;
        myColor.colSLB = t.accent;
        myColor.colLTBT1F = t.accent;
        myColor.colTB1Fe = t.accent;
        myColor.colTB1Fd = t.foreground;
        myChargeImg.chargeImg = t.chargeImg;
        myColor.colTitre2B = "grey";
        myColor.colTitre2F = "white";
        myColor.colTitre3F = myColor.colQuenbor3;
        myColor.colI3F = myColor.colQuenbor3;
        myColor.colI1F = myColor.colQuenbor1;
        myColor.colI2F = myColor.colQuenbor2;
        myColor.colOther1B = "#9A9A9A";
        myColor.colOther1F = "white";
        myColor.colInfoF = "#E659EA";
        myColor.colTableBord = "black";
        myColor.colTCB = "#3E3E3E";
        myColor.colTCF = "white";
        myColor.colTabB = "#D5D6D6";
        myColor.colTabF = "black";
        myColor.colTabNF = "#999999";
        myColor.colListB = "#666666";
        myColor.colTabR = t.alarm;
        myColor.colTabV = t.good;
        myColor.colLTBT2F = "white";
        myColor.colAttB = t.attention;
        myColor.colAttF = "white";
        myColor.colConfigB = "grey";
        myColor.colConfigF = "white";
        myColor.colAutre1B = "#018786";
        myColor.colAutre1F = "white";
        myColor.colAutre2B = "#03DAC6";
        myColor.colAutre2F = "black";
        myColor.colWaitB = "lightgrey";
        myColor.colWaitF = "black";
        myColor.tB0 = "#03A9F4";
        myColor.tB1 = "#29B6F6";
        myColor.tB2 = "#4FC3F7";
        myColor.tB3 = "#81D4FA";
        myColor.tB4 = "#B3E5FC";
        myColor.tB5 = "#E1F5FE";
        myColor.tipsB = "#E1F5FE";
        myColor.tipsF = "black";
        myColor.menuImage = "../images/wmenu.png";
        myColor.tracePointImage = "../../images/wtracePointille.png";
        myColor.traceContImage = "../../images/wtraceContinu.png";
    }

    objectName: "window"
    visible: true
    title: "VOREL-MIRT " + myVersion.version_windowTitle
    // Never larger than the screen can show with the window's frame, whatever the zoom: a window past the screen
    // hides its own footer.
    width: fittedWidth()
    height: fittedHeight()
    minimumWidth: Math.min(styleGraphique.intMinWdwLrg * styleGraphique.k, fit.roomWidth)
    // As high as the window the zoom confirmation shrinks to: a quarter of it leaves no page usable.
    minimumHeight: Math.min(styleGraphique.intMinWdwHtr * styleGraphique.k, fit.roomHeight)
    onK1Changed: {
        if (Math.abs(k1 - k2) > 0.5) {
            chgmtResol = true;
            // Restarted rather than stopped when already running: a stopped timer would leave the change pending
            // for ever and the window's size would no longer be followed.
            timer.restart();
        }
        k2 = k1;
    }
    onWidthChanged: {
        if (styleGraphique.k > 0 && (!chgmtResol || window.isUsersSize(width, fittedWidth())))
            styleGraphique.reaWdwLrg = width / styleGraphique.k;

    }
    onHeightChanged: {
        if (styleGraphique.k > 0 && (!chgmtResol || window.isUsersSize(height, fittedHeight())))
            styleGraphique.reaWdwHtr = height / styleGraphique.k;

    }
    onClosing: function(close) {
        // Quitting asks only where it would lose changes that a file could keep.
        if (!closeVorel2 && !quitLosesChanges())
            closeVorel2 = true;

        close.accepted = closeVorel2;
        closeRequest = !closeVorel2;
    }
    Component.onCompleted: {
        k2 = k1;
        mySession.trace("MAIN Taille de k : " + styleGraphique.k);
        changeColorTheme(1);
        config.screenKnown();
    }

    Session {
        id: mySession

        property int langue: 0

        objectName: "mySession"
    }

    QtObject {
        id: myColorTheme

        property int themeNumber: 1

        objectName: "myColorTheme"
    }

    QtObject {
        id: myColor

        // Base values of the theme; before a theme is applied, those of the style configuration.
        property int colTheme: window.Material.theme
        property color colAccent: window.Material.accent
        property color colForeground: window.Material.foreground
        property color colBackground: window.Material.background
        property color colPrimary: window.Material.primary
        // Roles that follow the theme.
        property color colB: colBackground
        property color colTitre1B: colBackground
        property color colF: "white"
        property color colAccButF: "white"
        property color colVoletF: "white"
        property color colFI: "black"
        property color colLB: "#7E7E7E"
        property color colAccButB: colPrimary
        property color colTitre1F: "white"
        property color colTextB: "#64656c"
        property color colTextF: "white"
        property color colVoletB: colBackground
        property color colSLB: colAccent
        property color colLTBT1F: colAccent
        property color colTB1Fe: colAccent
        property color colTB1Fd: colForeground
        // Roles that are the same in every theme.
        property color colTitre2B: "grey"
        property color colTitre2F: "white"
        property color colTitre3F: colQuenbor3
        property color colI3F: colQuenbor3
        property color colI1F: colQuenbor1
        property color colI2F: colQuenbor2
        property color colOther1B: "#9A9A9A"
        property color colOther1F: "white"
        property color colInfoF: "#E659EA"
        property color colTableBord: "black"
        property color colTCB: "#3E3E3E"
        property color colTCF: "white"
        property color colTabB: "#D5D6D6"
        property color colTabF: "black"
        property color colTabNF: "#999999"
        property color colListB: "#666666"
        property color colTabR: "#ff6b6b"
        property color colTabV: "#5cbf60"
        property color colLTBT2F: "white"
        property color colAttB: "#ff80ab"
        property color colAttF: "white"
        property color colConfigB: "grey"
        property color colConfigF: "white"
        property color colAutre1B: "#018786"
        property color colAutre1F: "white"
        property color colAutre2B: "#03DAC6"
        property color colAutre2F: "black"
        property color colWaitB: "lightgrey"
        property color colWaitF: "black"
        property color tB0: "#03A9F4"
        property color tB1: "#29B6F6"
        property color tB2: "#4FC3F7"
        property color tB3: "#81D4FA"
        property color tB4: "#B3E5FC"
        property color tB5: "#E1F5FE"
        property color tipsB: "#E1F5FE"
        property color tipsF: "black"
        property string menuImage: "../images/wmenu.png"
        property string tracePointImage: "../../images/tracePointille.png"
        property string traceContImage: "../../images/traceContinu.png"
        // Colours no theme changes.
        readonly property color colGreen1: "teal"
        readonly property color colGray1: "lightgrey"
        readonly property color colGray2: "#BBBBBB"
        readonly property color colGray3: "#AAAAAA"
        readonly property color colGray4: "grey"
        readonly property color colClrGrey: "#e2e2e2"
        readonly property color colDeepBlue: "#0027ed"
        readonly property color colMat1: "#6200EE"
        readonly property color colMat2: "#3700B3"
        readonly property color colMat3: "#03DAC6"
        readonly property color colMat4: "#018786"
        readonly property color colMat5: "#FFFFFF"
        readonly property color colMat6: "#FFFFFF"
        readonly property color colMat7: "#C51162"
        readonly property color colMat8: "#BB86FC"
        readonly property color colWhite: "white"
        readonly property color colQuenbor1: "#52b84d"
        readonly property color colQuenbor2: "#00b2ac"
        readonly property color colQuenbor3: "#007ec2"
        readonly property color colQuenbor4: "#005a9b"

        objectName: "myColor"
    }

    QtObject {
        id: myFont

        property string family: "Arial"

        objectName: "myFont"
    }

    QtObject {
        id: myVersion

        property string version: "2.0.8"
        property string version_windowTitle: "2.0"

        objectName: "myVersion"
    }

    QtObject {
        id: myChargeImg

        property string chargeImg: "../../../images/wjumStand.png"

        objectName: "myChargeImg"
    }

    QtObject {
        id: styleGraphique

        // One unit of size is one millimetre of the screen at zoom 1.
        property real k: window.k1 * config.zoomRatio
        property real intMinWdwLrg: 230
        property real intMinWdwHtr: 130
        property real reaWdwLrg: 250
        property real reaWdwHtr: 150
        property real menuSpacing: 5
        property real intTableTraitEpais: 1
        property int nbElemAV: 0
        property real title1Size: 5 * k
        property real title2Size: 4 * k
        property real title3Size: 3.5 * k
        property real textSize: 3 * k
        property real subTextSize: 3 * k
        property real intTitleTxtSize: 4 * k
        property real intSubTtleTxtSize: 3.2 * k
        property real intBodyTxtSize: 2.7 * k
        property real intTolBarHtr: 10 * k
        property real intTopTbBtnLrg: 1.1 * intTolBarHtr
        property real intTopTbBtnW: 2.2 * intTolBarHtr
        property real intBotTbLrg: 210 * k
        property real intTopTbBtnImgMarge: intTolBarHtr / 5
        property real intLeftTbLrg: 30 * k
        property real intLeftTbBtnH: 10 * k
        property real botBarW: 20 * k
        property real intlblLrg: 30 * k
        property real intObjHtr: 10 * k
        property real intObjLrg: 60 * k
        property real intTableCelHtr: 10 * k
        property real intTableCelLrg: 30 * k
        property real intStrucTableEspaceBtnLrg: 3 * k
        property real intStrucTableBtnSize: 5 * k
        property real intImgChrgSize: 80 * k
        property real schemeOptiRC: 64 * k
        property real schemeWM: 64 * k
        property real schemeWG: 64 * k
        property real schemeWATT: 64 * k
        property real schemeWATD: 64 * k
        property real schemeWAL: 64 * k
        property real schemeWAR: 64 * k
        property real schemeWATTP: 64 * k
        property real schemeWATDP: 64 * k
        property real schemeW_PCR_AV: 64 * k
        property real heightAV: (1.2 * intObjHtr + 4) * nbElemAV
        property real heightAVTEq: (intObjHtr + 4) * 8 - 4
        property real trafButtonsMargin: 2 * intStrucTableBtnSize + 2 * intStrucTableEspaceBtnLrg
        property real structTableWidth: 8.5 * intTableCelLrg + 9 * intTableTraitEpais
        property real structTableWidthAS: 9.5 * intTableCelLrg + 10 * intTableTraitEpais
        property real structTableWidthAD: 16.5 * intTableCelLrg + 17 * intTableTraitEpais
        property real trafTableWidthAS: 6.5 * intTableCelLrg + 6 * intTableTraitEpais
        property real trafTableWidthAD: 12.5 * intTableCelLrg + 12 * intTableTraitEpais
        property real trafTableWidthAM: 9.7 * intTableCelLrg + 9 * intTableTraitEpais
        property real trafTableWidthAO: 9.5 * intTableCelLrg + 9 * intTableTraitEpais
        property real trafTableWidthAMO: 12.7 * intTableCelLrg + 12 * intTableTraitEpais
        property real structTableWidth_PCR_S: 9.8 * intTableCelLrg + 10 * intTableTraitEpais
        property real trafTableWidth_PCR_S: 7.5 * intTableCelLrg + 7 * intTableTraitEpais
        property real trafTableWidth_PCR_D: 13.5 * intTableCelLrg + 13 * intTableTraitEpais
        property real trafTableWidth_PCR_M: 10.7 * intTableCelLrg + 10 * intTableTraitEpais
        property real trafTableWidth_PCR_O: 10.5 * intTableCelLrg + 10 * intTableTraitEpais
        property real trafTableWidth_PCR_MO: 13.7 * intTableCelLrg + 13 * intTableTraitEpais
        property real trafTableWidthTEq: 5 * intTableCelLrg + 6 * intTableTraitEpais
        property real trafTableWidthTEqWE: 7 * intTableCelLrg + 8 * intTableTraitEpais
        property real structTableWidthTEq: 12 * intTableCelLrg + 12 * intTableTraitEpais
        property real structTableWidthRC_NR: 3 * intTableCelLrg + 4 * intTableTraitEpais
        property real structTableWidthRC_CG: 5 * intTableCelLrg + 6 * intTableTraitEpais
        property real measuresTableWidthRC: 3 * intTableCelLrg + 4 * intTableTraitEpais
        property real resultsTableWidthRC: 2.5 * intTableCelLrg + 3 * intTableTraitEpais
        property real resultsTableWidthRC_abaq: 1 * intTableCelLrg + 2 * intTableTraitEpais
        property real resultsTableWidthRC_opti: 1 * intTableCelLrg + 2 * intTableTraitEpais
        property real resultsTableWidthRC_opti_max: 2.5 * intTableCelLrg + 3 * intTableTraitEpais

        objectName: "styleGraphique"
    }

    QtObject {
        id: config

        property real zoomRatio: 1
        property bool booUHD: false
        // The largest zoom at which the minimum window still fits the screen.
        property real maxDuMin: Math.min(Screen.height / window.k1 / styleGraphique.intMinWdwHtr, Screen.width / window.k1 / styleGraphique.intMinWdwLrg)
        property real loaded: 0
        property bool isMultipleScreen: false
        property string handledScreen: ""

        // A stored zoom outside what the shortcuts and the configuration page can give (a damaged file, an older
        // 40 %) is brought back into that range rather than shrinking or blowing up the whole interface.
        function loadConfig() {
            var z = mySession.getKZoom();
            if (!isFinite(z) || z <= 0)
                z = 1;

            zoomRatio = clampedZoom(z);
            booUHD = mySession.getHighResolution() !== 0;
        }

        // Zoom steps are tenths: rounding keeps 1.0 - 5 x 0.1 at 0.5 exactly, so the limits below are reached and
        // never passed.
        function clampedZoom(z) {
            var top = Math.max(0.5, maxDuMin);
            return Math.max(0.5, Math.min(Math.round(z * 1000) / 1000, top));
        }

        function saveConfig() {
            mySession.saveScreenConf(zoomRatio, booUHD ? 1 : 0);
        }

        function manageScreen() {
            if (Screen.devicePixelRatio > 1) {
                booUHD = true;
                zoomRatio = 0.5 * (maxDuMin - 0.5) + 0.5;
            } else if (booUHD && zoomRatio > maxDuMin) {
                zoomRatio = maxDuMin;
                styleGraphique.reaWdwHtr = styleGraphique.intMinWdwHtr;
                styleGraphique.reaWdwLrg = styleGraphique.intMinWdwLrg;
            }
            mySession.createScreenConf(zoomRatio, 1, Screen.height, Screen.width, Screen.pixelDensity);
        }

        // Runs once per screen: at start the screen may be reported both while the window is created and when it
        // is complete, and a second pass would read back the record the first one has just made.
        function screenKnown() {
            if (!isFinite(maxDuMin) || maxDuMin <= 0)
                return ;

            var screenKey = Screen.height + "x" + Screen.width + "@" + Screen.pixelDensity;
            if (screenKey === handledScreen)
                return ;

            handledScreen = screenKey;
            if (mySession.findLoadScreenConf(Screen.height, Screen.width, Screen.pixelDensity) === 1)
                loadConfig();
            else
                manageScreen();
        }

        function zoomIn() {
            if (zoomRatio < maxDuMin - 1e-09)
                zoomRatio = clampedZoom(zoomRatio + 0.1);

            var minH = Math.min(styleGraphique.intMinWdwHtr * styleGraphique.k, fit.roomHeight);
            var minW = Math.min(styleGraphique.intMinWdwLrg * styleGraphique.k, fit.roomWidth);
            if (window.visibility !== Window.Maximized && window.height < minH && window.width < minW) {
                window.height = minH;
                window.width = minW;
            }
            if (zoomRatio > 1.5)
                booUHD = true;

            saveConfig();
        }

        function zoomOut() {
            if (zoomRatio > 0.5 + 1e-09)
                zoomRatio = clampedZoom(zoomRatio - 0.1);

            if (zoomRatio <= 1.5)
                booUHD = false;

            saveConfig();
        }

        objectName: "config"
        onMaxDuMinChanged: screenKnown()
    }

    // The room the screen's available area leaves the window once its frame is drawn around it.
    WindowFit {
        id: fit

        objectName: "windowFit"
        window: window
    }

    // Fits the window half a second after the last change of screen density: every change restarts it, so one
    // tick after the changes have stopped is all it takes, and it stops there.
    Timer {
        id: timer

        objectName: "timer"
        interval: 500
        onTriggered: {
            if (chgmtResol) {
                window.height = window.fittedHeight();
                window.width = window.fittedWidth();
                chgmtResol = false;
            }
        }
    }

    Shortcut {
        sequence: StandardKey.ZoomIn
        context: Qt.ApplicationShortcut
        onActivated: config.zoomIn()
    }

    Shortcut {
        sequence: StandardKey.ZoomOut
        context: Qt.ApplicationShortcut
        onActivated: config.zoomOut()
    }

    Loader {
        id: principalLoader

        property string previousSource: "ihm/Home.qml"

        objectName: "principalLoader"
        anchors.fill: parent
        source: "ihm/Home.qml"
    }

    // While the quit bar is shown, a click anywhere else cancels it.
    MouseArea {
        objectName: "quitShield"
        anchors.fill: parent
        visible: closeRequest
        onClicked: closeRequest = false
    }

    Rectangle {
        id: quitBox

        objectName: "quitBox"
        anchors.left: parent.left
        anchors.right: parent.right
        y: 0
        height: closeRequest ? styleGraphique.intObjHtr : 0
        visible: height > 0
        clip: true
        color: "white"

        Row {
            anchors.centerIn: parent
            spacing: 3 * styleGraphique.k

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Les modifications non sauvegardées seront perdues. Quitter Vorel2 ?") + traducteur.emptyString
                color: "black"
                font.family: myFont.family
                font.pixelSize: styleGraphique.textSize
            }

            Button {
                objectName: "quitConfirm"
                anchors.verticalCenter: parent.verticalCenter
                height: 0.9 * styleGraphique.intObjHtr
                text: qsTr("Quitter") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                Material.background: Material.color(Material.Red, Material.Shade700)
                Material.foreground: "white"
                onClicked: {
                    closeVorel2 = true;
                    window.close();
                }
            }

            Button {
                objectName: "quitCancel"
                anchors.verticalCenter: parent.verticalCenter
                height: 0.9 * styleGraphique.intObjHtr
                text: qsTr("Annuler") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                Material.background: Material.color(Material.Blue, Material.Shade700)
                Material.foreground: "white"
                onClicked: closeRequest = false
            }

        }

        Behavior on height {
            NumberAnimation {
                duration: 100
            }

        }

    }

}
