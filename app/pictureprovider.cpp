#include "pictureprovider.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

const QString RESOURCE_FOLDER = QStringLiteral(":/ihm/images/");

// Whether the picture is of a format with its alpha in the top byte of each pixel, every pixel of it opaque: its
// pixels are then those of the opaque format, as they are.
bool opaqueWithAlphaChannel(const QImage &image)
{
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

} // namespace

PictureProvider::PictureProvider() : QQuickImageProvider(QQmlImageProviderBase::Image) {}

QImage PictureProvider::picture(const QString &name)
{
    // The engine keeps a picture no item shows only while it is small: the pages' 1600 × 1000 background was decoded
    // again for every page opened, a tenth of the time of making one. Resources cannot change while the program runs.
    static QMutex lock;
    static QHash<QString, QImage> decoded;
    QMutexLocker locker(&lock);
    const auto known = decoded.constFind(name);
    if (known != decoded.constEnd())
        return *known;

    // Only the pictures of the resources: the name is a file name there, never a path out of it.
    QImage image;
    if (!name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')))
        image.load(RESOURCE_FOLDER + name);
    // What the engine makes of a picture it reads itself, so that what is drawn is the same to the pixel: a picture
    // with an alpha channel but every pixel opaque is taken as opaque, the same pixels read as such in place; any other
    // is kept as decoded. A conversion into another format writes a second picture of full size on the way to the
    // first frame: for the 1600 × 1000 background, some forty milliseconds of the start-up.
    if (opaqueWithAlphaChannel(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    decoded.insert(name, image);
    return image;
}

QImage PictureProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QImage image = picture(id);
    if (size)
        *size = image.size();
    const int width = requestedSize.width();
    const int height = requestedSize.height();
    if (image.isNull() || (width <= 0 && height <= 0) || requestedSize == image.size())
        return image;
    // One side asked for: the other keeps the picture's proportions.
    if (width <= 0)
        return image.scaledToHeight(height, Qt::SmoothTransformation);
    if (height <= 0)
        return image.scaledToWidth(width, Qt::SmoothTransformation);
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
