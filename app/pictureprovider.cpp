#include "pictureprovider.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

const QString RESOURCE_FOLDER = QStringLiteral(":/ihm/images/");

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
    // The format the engine turns a picture it reads itself into, so that what is drawn is the same to the pixel and
    // the engine has nothing to convert at each page.
    if (!image.isNull() && image.format() != QImage::Format_RGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
