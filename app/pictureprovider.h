// The pictures of the program's resources that the pages show again and again, decoded once for the run and served to
// the documents as "image://pictures/<name>" for the picture ":/ihm/images/<name>".
#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

class PictureProvider : public QQuickImageProvider
{
public:
    static constexpr const char *SCHEME_ID = "pictures";

    PictureProvider();

    // The picture as the engine would have made it from the file, the same image data at every request; scaled when a
    // size is asked for. A name of no picture: a null image.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The decoded picture of that name, shared by every request and every engine of the process.
    static QImage picture(const QString &name);
};
