#pragma once
// A caption that gives a dimension of a drawing names the drawing (its picture's object name)
// and the dimension's direction, so that whoever looks at the form can tell which side of the
// drawing it measures: a height stands level with its drawing, beside it; a length stands
// under or over it.

#include <QLabel>
#include <QString>
#include <QWidget>

namespace kv::ui {

inline constexpr const char* DimensionOfProperty = "kvDimensionOf";
inline constexpr const char* DimensionAlongProperty = "kvDimensionAlong";
// A caption drawn turned a quarter left (read from bottom to top, as a height's dimension is
// written on a drawing): its text runs along the label's height.
inline constexpr const char* TurnedProperty = "kvTurned";

enum class DimensionAlong { Height, Length };

inline void markDimension(QWidget* caption, const QWidget* drawing, DimensionAlong along) {
    caption->setProperty(DimensionOfProperty, drawing->objectName());
    caption->setProperty(DimensionAlongProperty,
                         along == DimensionAlong::Height ? QStringLiteral("height") : QStringLiteral("length"));
}

// A dimension's caption that can be drawn turned, where a drawing leaves a narrow strip beside
// it and no room for the text level: the text centred in the label, along its height.
class DimensionCaption : public QLabel {
public:
    explicit DimensionCaption(QWidget* parent = nullptr);
    void setTurned(bool turned);
    bool turned() const { return m_turned; }
    // The rectangle the text takes in the label, turned or level, as it is drawn.
    QRect textRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_turned = false;
};

} // namespace kv::ui
