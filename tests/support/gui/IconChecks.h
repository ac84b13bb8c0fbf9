#pragma once

// Icons of the shared icon set (Pelimora.Components' Icon) as a window test
// sees them.
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace guitest {

inline bool isIcon(const QQuickItem* item)
{
    const QMetaObject* meta = item->metaObject();
    return meta->indexOfProperty("codepoint") >= 0 && meta->indexOfProperty("mirror") >= 0;
}

// The icons under `root` that are shown, in tree order.
inline QList<QQuickItem*> shownIcons(QQuickItem* root)
{
    QList<QQuickItem*> icons;
    if (!root || !root->isVisible() || root->opacity() <= 0)
        return icons;
    if (isIcon(root))
        icons << root;
    for (QQuickItem* child : root->childItems())
        icons << shownIcons(child);
    return icons;
}

// The icon draws its glyph from the icon font: the font is loaded, the set
// has an icon of that name, and the text lays out in that font rather than
// in a fallback that would draw a box.
inline ::testing::AssertionResult drawsGlyph(const QQuickItem* icon)
{
    const QString name = icon->property("name").toString();
    if (!icon->property("ready").toBool())
        return ::testing::AssertionFailure() << name.toStdString() << ": the icon font is not loaded";
    const uint codepoint = icon->property("codepoint").toUInt();
    if (codepoint == 0)
        return ::testing::AssertionFailure() << "the icon set has no icon named \"" << name.toStdString() << '"';
    if (icon->implicitWidth() <= 0 || icon->property("text").toString().isEmpty())
        return ::testing::AssertionFailure() << name.toStdString() << ": nothing laid out";
    const QFont font = icon->property("font").value<QFont>();
    const QString family = QFontInfo(font).family();
    if (family != QLatin1String("Material Icons"))
        return ::testing::AssertionFailure() << name.toStdString() << ": drawn in " << family.toStdString();
    if (!QFontMetricsF(font).inFontUcs4(codepoint))
        return ::testing::AssertionFailure() << name.toStdString() << ": the font lacks its glyph";
    return ::testing::AssertionSuccess();
}

}  // namespace guitest
