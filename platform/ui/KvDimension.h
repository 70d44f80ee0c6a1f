#pragma once
// A caption that gives a dimension of a drawing names the drawing (its picture's object name)
// and the dimension's direction, so that whoever looks at the form can tell which side of the
// drawing it measures: a height stands level with its drawing, beside it; a length stands
// under or over it.

#include <QString>
#include <QWidget>

namespace kv::ui {

inline constexpr const char* DimensionOfProperty = "kvDimensionOf";
inline constexpr const char* DimensionAlongProperty = "kvDimensionAlong";

enum class DimensionAlong { Height, Length };

inline void markDimension(QWidget* caption, const QWidget* drawing, DimensionAlong along) {
    caption->setProperty(DimensionOfProperty, drawing->objectName());
    caption->setProperty(DimensionAlongProperty,
                         along == DimensionAlong::Height ? QStringLiteral("height") : QStringLiteral("length"));
}

} // namespace kv::ui
