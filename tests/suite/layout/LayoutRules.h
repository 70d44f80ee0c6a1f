#pragma once
// What the user cannot see on a shown form, found by looking at its widgets as they stand:
// controls outside their parent's visible area, texts that do not fit their control in the
// font it draws them with (the texts of grid cells as the grid paints them), controls over
// each other or under a panel, buttons and pictures across a group's frame line, grids that
// hide their last row, disabled choices drawn as if they could be chosen, pictures whose file
// is missing, faces other than the ones the forms are drawn with, and a drawing's dimension
// captions away from the side they measure (a height under the drawing among its lengths).

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace kvlayout {

enum class Kind {
    Outside,        // a visible control outside its parent's visible area
    TextCut,        // a caption, label, item, button or header text larger than its control
    Overlap,        // two visible controls over each other
    LastRowHidden,  // a grid without a scroll bar whose last row is not fully visible
    PictureMissing, // a picture control whose file is missing
    Face,           // a control drawn in a face other than the forms' own
    DrawnEnabled,   // a disabled choice or button whose caption is drawn as an enabled one's
    DimensionAway,  // a drawing's dimension caption that does not stand by the side it measures
    Language,       // a text the user reads in a language other than the program's
};
QString kindName(Kind k);

struct Violation {
    QString form;    // the form's class and object name
    QString control; // the control's path of object names below the form
    Kind kind;
    QString detail;
    QString line() const; // "form | control | kind | detail"
};

// Two controls that a form stacks on purpose: `behaviour` says what the stacking is for;
// `matches` gets the two controls (in either order).
struct Overlay {
    QString behaviour;
    std::function<bool(const QWidget* a, const QWidget* b)> matches;
};

// The controls of a form (`form`: a regular expression on its name) whose paths match `under`
// and `over` (regular expressions on the whole path below the form), stacked for `behaviour`.
Overlay stacked(const QString& behaviour, const QString& form, const QString& under, const QString& over);
// As stacked, but only where the picture `under` is blank beneath the control `over` (its
// margin around what it draws): a control over the drawing itself is reported.
Overlay stackedOnBlank(const QString& behaviour, const QString& form, const QString& under, const QString& over);

// The faces the forms draw with, each with the face that stands in for it here.
struct FaceStandIn {
    QString asked;  // "Arial"
    QString drawn;  // "Liberation Sans"
};
const std::vector<FaceStandIn>& formFaces();

// Every violation on the shown window `form` (a top-level widget). `hinted` (when given)
// receives the grid cells whose text the cell cuts and the grid's hint shows whole
// ("form | grid | cell r,c "text" ..."), accepted as shown.
QList<Violation> checkForm(QWidget* form, const std::vector<Overlay>& overlays = {}, QStringList* hinted = nullptr);

// A text laid down to stand as it is in every language: `text` ("…" stands for any value in
// it, "Suite: … - …"), on the controls whose path (as controlPath gives it, with " caption",
// " hint", " tab N" or " heading N" after it) starts with `where`; an empty `where`: anywhere.
struct FixedText {
    QString text;
    QString where;
};

// The texts the user reads on the shown window `form`: its title, its labels, buttons, group
// captions, tab and grid headings and hints, a message's texts and buttons (not what fields,
// lists and cells hold: data and what the user typed). Each that `foreign` finds in another
// language than the program's (it returns why; empty: none) is listed, unless `fixed` holds it.
using ForeignRule = std::function<QString(const QString& text)>;
QList<Violation> languageFindings(QWidget* form, const ForeignRule& foreign, const std::vector<FixedText>& fixed = {});

// The name of a widget below `form` as the report gives it ("GroupBox3/Label12").
QString controlPath(const QWidget* form, const QWidget* w);
QString formName(const QWidget* form);

} // namespace kvlayout
