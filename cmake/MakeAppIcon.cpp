// Build tool: the application icon for the desktop, cut from the mark at
// the left of the logo (up to its first fully transparent column), centred
// on a transparent square and scaled to each size asked for.
//   pelimora-make-app-icon LOGO OUT_FOLDER NAME SIZE...
// writes OUT_FOLDER/<SIZE>x<SIZE>/apps/NAME.png for every SIZE.
#include <QDir>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace {

// True when every pixel in column x has zero alpha; an image with no rows counts as empty.
bool columnIsEmpty(const QImage& image, int x)
{
    for (int y = 0; y < image.height(); ++y)
        if (qAlpha(image.pixel(x, y)) != 0)
            return false;
    return true;
}

// Only the first `width` pixels of the row are looked at; callers pass the band's own width.
bool rowIsEmpty(const QImage& image, int y, int width)
{
    for (int x = 0; x < width; ++x)
        if (qAlpha(image.pixel(x, y)) != 0)
            return false;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s LOGO OUT_FOLDER NAME SIZE...\n", argv[0]);
        return 2;
    }
    const QImage logo = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (logo.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // `left` skips the leading transparent columns and `right` stops at the next fully transparent
    // one: with columns 0–2 clear, 3–40 drawn and 41 clear, the band starts at x=3 and is 38 wide.
    int left = 0;
    while (left < logo.width() && columnIsEmpty(logo, left))
        ++left;
    int right = left;
    while (right < logo.width() && !columnIsEmpty(logo, right))
        ++right;
    const QImage band = logo.copy(left, 0, right - left, logo.height());
    int top = 0;
    while (top < band.height() && rowIsEmpty(band, top, band.width()))
        ++top;
    int bottom = band.height();
    // `bottom` never passes `top`, so a band with no drawn row ends up zero rows high.
    while (bottom > top && rowIsEmpty(band, bottom - 1, band.width()))
        --bottom;
    const QImage mark = band.copy(0, top, band.width(), bottom - top);
    // A fully transparent logo leaves a zero-width band and a null mark, caught here together with
    // marks under 16 pixels on a side.
    if (mark.isNull() || mark.width() < 16 || mark.height() < 16) {
        std::fprintf(stderr, "no mark found at the left of %s\n", argv[1]);
        return 1;
    }
    // The mark is centred on a square as wide as its longer side: a 200×160 mark sits at y=20 on a
    // 200×200 square.
    const int side = std::max(mark.width(), mark.height());
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    {
        // The painter's scope ends before the square is scaled, so the drawing is finished first.
        QPainter painter(&square);
        painter.drawImage((side - mark.width()) / 2, (side - mark.height()) / 2, mark);
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        // A bad size stops the tool with code 2, but the sizes listed before it have already been
        // written.
        if (!ok || size < 16 || size > 1024) {
            std::fprintf(stderr, "not an icon size: %s\n", argv[i]);
            return 2;
        }
        // With OUT_FOLDER "icons" and SIZE 48 this gives "icons/48x48/apps".
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!QDir().mkpath(folder)
            || !square.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
