#pragma once

// Texts, alignment and focus rings as a window test sees them on screen.
#include "support/gui/IconChecks.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QRectF>
#include <QStringList>

namespace guitest {

inline bool shownOnScreen(const QQuickItem* item)
{
    for (const QQuickItem* i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0)
            return false;
    }
    return true;
}

// The texts under `root` (Text and Label items, icons left out) that are
// shown and not empty.
inline QList<QQuickItem*> shownTexts(QQuickItem* root)
{
    QList<QQuickItem*> out;
    if (!root || !root->isVisible() || root->opacity() <= 0)
        return out;
    if (root->inherits("QQuickText") && !isIcon(root) && !root->property("text").toString().isEmpty())
        out << root;
    for (QQuickItem* child : root->childItems())
        out << shownTexts(child);
    return out;
}

// The texts under `root` that the reader cannot read whole: elided or cut
// at their last line, wider than their own box, or drawn outside `bounds`
// (scene coordinates; an empty rectangle checks no bounds).
inline QStringList cutTexts(QQuickItem* root, const QRectF& bounds = {})
{
    QStringList out;
    for (QQuickItem* text : shownTexts(root)) {
        const QString caption = text->property("text").toString();
        const qreal contentWidth = text->property("contentWidth").toReal();
        const qreal contentHeight = text->property("contentHeight").toReal();
        if (text->property("truncated").toBool()) {
            out << "elided: " + caption;
            continue;
        }
        if (contentWidth > text->width() + 1.0) {
            out << QString("wider than its box (%1 > %2): %3").arg(contentWidth).arg(text->width()).arg(caption);
            continue;
        }
        if (!bounds.isEmpty()) {
            // Where the drawn text stands, by its alignment in the box.
            const int align = text->property("effectiveHorizontalAlignment").toInt();
            qreal left = 0;
            if (align & Qt::AlignRight)
                left = text->width() - contentWidth;
            else if (align & Qt::AlignHCenter)
                left = (text->width() - contentWidth) / 2;
            const QRectF drawn
                = text->mapRectToScene(QRectF(left, 0, contentWidth, std::min(contentHeight, text->height())));
            if (!bounds.adjusted(-1, -1, 1, 1).contains(drawn))
                out << "outside its box: " + caption;
        }
    }
    return out;
}

// The texts under `root` with room to spare in their box that do not stand
// at the start side of the line: left in a left-to-right layout, right in a
// right-to-left one. Centred texts and numbers are left alone.
inline QStringList textsOffTheStartSide(QQuickItem* root, bool rightToLeft)
{
    QStringList out;
    for (QQuickItem* text : shownTexts(root)) {
        const QString caption = text->property("text").toString();
        if (text->width() - text->property("contentWidth").toReal() < 4.0)
            continue;
        bool number = false;
        caption.toDouble(&number);
        if (number)
            continue;
        const int align = text->property("effectiveHorizontalAlignment").toInt();
        if (align & (Qt::AlignHCenter | Qt::AlignJustify))
            continue;
        const bool right = align & Qt::AlignRight;
        if (right != rightToLeft)
            out << QString("%1 (%2)").arg(caption, text->objectName());
    }
    return out;
}

// How many pixels of the focus ring's colour `shot` holds within `area`.
inline int focusRingPixels(const QImage& shot, const QRect& area)
{
    const QColor ring("#7aa7ff");
    int count = 0;
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (std::abs(c.red() - ring.red()) < 40 && std::abs(c.green() - ring.green()) < 40
                && std::abs(c.blue() - ring.blue()) < 40)
                ++count;
        }
    }
    return count;
}

}  // namespace guitest
