import QtQuick 2.15

// A button's picture, drawn in one colour as its text is (a white menu picture turns dark on a light bar), or in its
// own colours when the colour is transparent. The colour is laid over the picture's opaque pixels on a canvas, which
// every scene graph draws.
Item {
    id: root

    property url source
    property color color: "transparent"

    function repaint() {
        if (tinted.visible)
            tinted.requestPaint();

    }

    implicitWidth: 24
    implicitHeight: 24
    onColorChanged: repaint()

    // The picture as it is, and its size fitted to the item's, kept for the tinted one.
    Image {
        id: picture

        anchors.fill: parent
        source: root.source
        fillMode: Image.PreserveAspectFit
        smooth: true
        visible: root.color.a === 0
        onPaintedWidthChanged: root.repaint()
        onPaintedHeightChanged: root.repaint()
        onStatusChanged: {
            if (status === Image.Ready && tinted.visible)
                tinted.loadImage(root.source);

        }
    }

    Canvas {
        id: tinted

        anchors.fill: parent
        visible: root.color.a > 0
        onVisibleChanged: {
            if (visible)
                loadImage(root.source);

        }
        onImageLoaded: requestPaint()
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            if (!isImageLoaded(root.source) || picture.paintedWidth <= 0)
                return ;

            var w = picture.paintedWidth;
            var h = picture.paintedHeight;
            ctx.drawImage(root.source, (width - w) / 2, (height - h) / 2, w, h);
            ctx.globalCompositeOperation = "source-in";
            ctx.fillStyle = root.color;
            ctx.fillRect(0, 0, width, height);
        }
        Component.onCompleted: {
            if (visible)
                loadImage(root.source);

        }
    }

}
