// The layout rules on small forms: each kind of fault found where it is, and a form that
// shows everything it holds passes.
#include "FormSweep.h"
#include "LayoutRules.h"

#include <KvControls.h>
#include <KvDimension.h>
#include <KvDrawing.h>
#include <KvUi.h>
#include <PrintedLanguage.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QToolTip>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

using namespace kvlayout;

namespace {

// A fixed-size form in Tahoma 8 as the programs style theirs.
std::unique_ptr<QWidget> form() {
    auto f = std::make_unique<QWidget>();
    f->setObjectName(QStringLiteral("TFrm_Test"));
    f->setFixedSize(400, 300);
    kv::ui::styleForm(f.get());
    return f;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect r) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    return l;
}

QList<Violation> shown(QWidget* f, const std::vector<Overlay>& o = {}) {
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
    return checkForm(f, o);
}

QStringList lines(const QList<Violation>& v) {
    QStringList out;
    for (const Violation& x : v) out << x.line();
    return out;
}

int count(const QList<Violation>& v, Kind k, const QString& control) {
    int n = 0;
    for (const Violation& x : v)
        if (x.kind == k && x.control == control) ++n;
    return n;
}

} // namespace

TEST(LayoutRules, AFormThatShowsWhatItHoldsPasses) {
    auto f = form();
    label(f.get(), "Label1", QStringLiteral("Airflow"), QRect(10, 10, 100, 14));
    auto* b = new QPushButton(QStringLiteral("&OK"), f.get());
    b->setObjectName(QStringLiteral("BitBtn1"));
    b->setGeometry(300, 260, 90, 30);
    auto* g = new kv::ui::RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("Hand"),
                                     {QStringLiteral("Left"), QStringLiteral("Right")}, 1, f.get());
    g->setGeometry(10, 40, 150, 70);
    auto* grid = new kv::ui::StringGrid(QStringLiteral("StringGrid1"), 2, 4, f.get());
    grid->setGeometry(10, 130, 200, 60);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(14);
    grid->setColumnWidth(0, 100);
    grid->setColumnWidth(1, 96);
    grid->setCell(1, 3, QStringLiteral("Total"));
    const auto v = shown(f.get());
    EXPECT_TRUE(v.isEmpty()) << lines(v).join(u'\n').toStdString();
}

TEST(LayoutRules, AControlOutsideItsParentIsListed) {
    auto f = form();
    auto* panel = new QFrame(f.get());
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(0, 0, 200, 100);
    label(panel, "Label1", QStringLiteral("x"), QRect(150, 90, 40, 14));
    label(f.get(), "Label2", QStringLiteral("y"), QRect(390, 10, 40, 14));
    const auto v = shown(f.get());
    EXPECT_EQ(count(v, Kind::Outside, QStringLiteral("Panel1/Label1")), 1) << lines(v).join(u'\n').toStdString();
    EXPECT_EQ(count(v, Kind::Outside, QStringLiteral("Label2")), 1);
}

TEST(LayoutRules, AFormLargerThanTheScreenIsListed) {
    struct Case {
        QSize size;
        int expected;
    };
    for (const Case& c : {Case{{418, 894}, 1}, Case{{1030, 600}, 1}, Case{{1024, 768}, 0}, Case{{800, 600}, 0}}) {
        QWidget f;
        f.setObjectName(QStringLiteral("Frm_Verif"));
        f.setFixedSize(c.size);
        kv::ui::styleForm(&f);
        const auto v = shown(&f);
        EXPECT_EQ(count(v, Kind::Outside, QString()), c.expected) << c.size.width() << " x " << c.size.height() << "\n"
                                                                   << lines(v).join(u'\n').toStdString();
    }
}

TEST(LayoutRules, TextsLargerThanTheirControlsAreListed) {
    auto f = form();
    label(f.get(), "Label1", QStringLiteral("Fluid inlet temperature"), QRect(10, 10, 100, 14));
    auto* wrap = label(f.get(), "Label2", QStringLiteral("A caption that wraps onto more lines than fit"), QRect(10, 30, 80, 14));
    wrap->setWordWrap(true);
    label(f.get(), "Label3", QStringLiteral("Low"), QRect(10, 50, 100, 8));
    auto* r = new QRadioButton(QStringLiteral("Rotor speed modulation"), f.get());
    r->setObjectName(QStringLiteral("RadioButton1"));
    r->setGeometry(10, 70, 90, 17);
    auto* b = new QPushButton(QStringLiteral("Avec graphique"), f.get());
    b->setObjectName(QStringLiteral("BitBtn1"));
    b->setGeometry(10, 100, 50, 25);
    auto* g = new QGroupBox(QStringLiteral("Certificat Ecodesign (Lot 6)"), f.get());
    g->setObjectName(QStringLiteral("GroupBox1"));
    g->setGeometry(10, 140, 60, 40);
    auto* grid = new QTableWidget(1, 1, f.get());
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setHorizontalHeaderLabels({QStringLiteral("A long column title")});
    grid->setColumnWidth(0, 40);
    grid->setGeometry(200, 10, 150, 100);
    const auto v = shown(f.get());
    for (const char* c : {"Label1", "Label2", "Label3", "RadioButton1", "BitBtn1", "GroupBox1", "DBGrid1"})
        EXPECT_EQ(count(v, Kind::TextCut, QString::fromLatin1(c)), 1) << c << "\n" << lines(v).join(u'\n').toStdString();
}

// A caption drawn turned is measured along its height: whole in a strip as wide as its line
// and as long as its text, cut in a shorter one, and a level one in the same strip is cut.
TEST(LayoutRules, ATurnedCaptionIsMeasuredAlongItsHeight) {
    // The strip's size from the text's: its line height and its length, plus these pixels.
    struct Case {
        const char* what;
        int wider, longer;
        bool turned, cut;
    } cases[] = {
        {"turned, as long as its text", 0, 2, true, false},
        {"turned, shorter than its text", 0, -6, true, true},
        {"turned, narrower than its line", -3, 20, true, true},
        {"level in the same strip", 0, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = form();
        auto* l = new kv::ui::DimensionCaption(f.get());
        l->setObjectName(QStringLiteral("LabelGroupH"));
        l->setFont(kv::ui::smallFonts(9));
        l->setText(QStringLiteral("1160 mm"));
        const QFontMetrics fm(l->font());
        l->setGeometry(QRect(QPoint(40, 20), QSize(fm.height() + c.wider, fm.horizontalAdvance(l->text()) + c.longer)));
        l->setTurned(c.turned);
        const auto v = shown(f.get());
        EXPECT_EQ(count(v, Kind::TextCut, QStringLiteral("LabelGroupH")), c.cut ? 1 : 0) << lines(v).join(u'\n').toStdString();
    }
}

TEST(LayoutRules, AnItemAcrossItsGroupsFrameOrLowerThanItsCircleIsListed) {
    auto f = form();
    // Two items in a group as low as the insulation class group: both shown whole.
    auto* low = new kv::ui::RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral(" Thermal insulation class "),
                                       {QStringLiteral("T3/TB2"), QStringLiteral("T2/TB2")}, 1, f.get());
    low->setGeometry(10, 10, 185, 42);
    // Items moved onto the frame line: the first across the top, the second across the bottom.
    auto* moved = new kv::ui::RadioGroup(QStringLiteral("RadioGroup2"), QString(),
                                         {QStringLiteral("Left"), QStringLiteral("Right")}, 1, f.get());
    moved->setGeometry(10, 60, 150, 60);
    // A plain group box with a label on its frame line and one below it.
    auto* box = new QGroupBox(QStringLiteral("Colour"), f.get());
    box->setObjectName(QStringLiteral("GroupBox1"));
    box->setGeometry(200, 10, 150, 80);
    label(box, "Label1", QStringLiteral("on the line"), QRect(10, 8, 100, 14));
    label(box, "Label2", QStringLiteral("inside"), QRect(10, 40, 100, 14));
    // A radio item and a tick box of their own, lower than their indicators or not.
    auto* flat = new QRadioButton(QStringLiteral("Low"), f.get());
    flat->setObjectName(QStringLiteral("RadioButton1"));
    flat->setGeometry(10, 140, 100, 12); // room for the text, not for the circle
    auto* tick = new QCheckBox(QStringLiteral("Tick"), f.get());
    tick->setObjectName(QStringLiteral("CheckBox1"));
    tick->setGeometry(10, 160, 100, 17);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    moved->button(0)->move(moved->button(0)->x(), 0);
    moved->button(1)->setGeometry(moved->button(1)->x(), moved->height() - 14, moved->button(1)->width(), 14); // within the box
    const auto v = checkForm(f.get());
    for (const Violation& x : v) EXPECT_FALSE(x.control.startsWith(QLatin1String("RadioGroup1"))) << x.line().toStdString();
    EXPECT_EQ(count(v, Kind::Outside, QStringLiteral("RadioGroup2/RadioGroup2_0")), 1) << lines(v).join(u'\n').toStdString();
    EXPECT_EQ(count(v, Kind::Outside, QStringLiteral("RadioGroup2/RadioGroup2_1")), 1);
    EXPECT_EQ(count(v, Kind::Outside, QStringLiteral("GroupBox1/Label1")), 1);
    EXPECT_EQ(count(v, Kind::Outside, QStringLiteral("GroupBox1/Label2")), 0);
    EXPECT_EQ(count(v, Kind::TextCut, QStringLiteral("RadioButton1")), 1);
    EXPECT_EQ(count(v, Kind::TextCut, QStringLiteral("CheckBox1")), 0);
}

TEST(LayoutRules, ControlsOverEachOtherAreListedUnlessTheFormStacksThem) {
    auto f = form();
    label(f.get(), "Label1", QStringLiteral("Width"), QRect(10, 10, 100, 14));
    label(f.get(), "Label2", QStringLiteral("Height"), QRect(30, 15, 100, 14));
    auto* picture = new QLabel(f.get());
    picture->setObjectName(QStringLiteral("Image1"));
    QPixmap pm(100, 100);
    pm.fill(Qt::red);
    picture->setPixmap(pm);
    picture->setGeometry(200, 10, 100, 100);
    label(f.get(), "LabelA", QStringLiteral("A"), QRect(250, 50, 20, 14)); // stacked on purpose below
    auto* g = new QGroupBox(QStringLiteral("Colour"), f.get());
    g->setObjectName(QStringLiteral("GroupBox1"));
    g->setGeometry(10, 150, 150, 80);
    label(g, "Label3", QStringLiteral("inside"), QRect(10, 30, 60, 14)); // on its own parent: fine
    auto* drawing = new QLabel(f.get());
    drawing->setObjectName(QStringLiteral("Image2"));
    drawing->setPixmap(pm);
    drawing->setGeometry(5, 140, 100, 20); // over the group's caption
    const std::vector<Overlay> overlays{{QStringLiteral("dimension letters on the picture"), [](const QWidget* a, const QWidget* b) {
                                             return a->objectName() == QLatin1String("LabelA") && b->objectName() == QLatin1String("Image1");
                                         }}};
    const auto v = shown(f.get(), overlays);
    EXPECT_EQ(count(v, Kind::Overlap, QStringLiteral("Label1")), 1) << lines(v).join(u'\n').toStdString();
    EXPECT_EQ(count(v, Kind::Overlap, QStringLiteral("LabelA")) + count(v, Kind::Overlap, QStringLiteral("Image1")), 0);
    EXPECT_EQ(count(v, Kind::Overlap, QStringLiteral("GroupBox1 caption")) + count(v, Kind::Overlap, QStringLiteral("Image2")), 1);
    EXPECT_EQ(count(v, Kind::Overlap, QStringLiteral("GroupBox1/Label3")), 0);
}

TEST(LayoutRules, AControlStackedOnAPicturesMarginIsListedWhereItCoversTheDrawing) {
    // A drawing on white paper, the unit drawn in its middle: the option groups may lie on the
    // paper's margin, never on the unit.
    auto f = form();
    auto* picture = new QLabel(f.get());
    picture->setObjectName(QStringLiteral("Image0"));
    QPixmap pm(300, 200);
    pm.fill(Qt::white);
    {
        QPainter p(&pm);
        p.fillRect(QRect(100, 50, 100, 100), Qt::black);
        p.setPen(Qt::darkGray);
        p.drawLine(0, 190, 300, 190); // a dimension line along the bottom
    }
    picture->setPixmap(pm);
    picture->setGeometry(50, 50, 300, 200);
    struct Case {
        const char* name;
        QRect r; // form coordinates
        int expected;
    };
    const Case cases[] = {
        {"LabelMargin", QRect(55, 60, 80, 14), 0},    // on the paper left of the unit
        {"LabelOnUnit", QRect(140, 120, 80, 14), 1},  // on the unit
        {"LabelEdge", QRect(120, 95, 60, 14), 1},     // its lower end over the unit's corner
        {"LabelOnLine", QRect(200, 232, 60, 14), 1},  // across the dimension line
        {"LabelBeside", QRect(355, 60, 40, 14), 0},   // beside the picture
    };
    for (const Case& c : cases) label(f.get(), c.name, QStringLiteral("Option"), c.r);
    const std::vector<Overlay> overlays{stackedOnBlank(QStringLiteral("the options lie on the drawing's margin"),
                                                       QStringLiteral(".*TFrm_Test"), QStringLiteral("Image0"),
                                                       QStringLiteral("Label[A-Za-z]+"))};
    const auto v = shown(f.get(), overlays);
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        int n = 0; // the overlap is reported once, by either of the two controls
        for (const Violation& x : v)
            if (x.kind == Kind::Overlap && (x.control == name || x.detail.contains(u' ' + name + u' '))) ++n;
        EXPECT_EQ(n, c.expected) << c.name << "\n" << lines(v).join(u'\n').toStdString();
    }
}

TEST(LayoutRules, ALabelOverAPictureInsideAnotherPanelIsListed) {
    // A read-out placed on the form over a drawing whose pictures lie in panels of their own:
    // the user sees the text over the picture although they have different parents.
    auto f = form();
    auto* drawing = new QFrame(f.get());
    drawing->setObjectName(QStringLiteral("PanelDessin"));
    drawing->setGeometry(50, 50, 300, 200);
    auto* column = new QFrame(drawing);
    column->setObjectName(QStringLiteral("PanelOptionRight"));
    column->setGeometry(200, 0, 75, 200);
    auto* picture = new QLabel(column);
    picture->setObjectName(QStringLiteral("Image4"));
    QPixmap pm(75, 100);
    pm.fill(Qt::gray);
    picture->setPixmap(pm);
    picture->setScaledContents(true);
    picture->setGeometry(0, 100, 75, 100);
    label(f.get(), "LabelGroupH", QStringLiteral("1040 mm"), QRect(285, 145, 80, 14));  // over the picture's top
    label(f.get(), "LabelGroupW", QStringLiteral("1590 mm"), QRect(50, 255, 300, 14)); // under the drawing
    label(f.get(), "LabelBeside", QStringLiteral("860 mm"), QRect(326, 120, 60, 14));  // right of the column
    const auto v = shown(f.get());
    ASSERT_EQ(count(v, Kind::Overlap, QStringLiteral("PanelDessin/PanelOptionRight/Image4")) +
                  count(v, Kind::Overlap, QStringLiteral("LabelGroupH")),
              1)
        << lines(v).join(u'\n').toStdString();
    EXPECT_TRUE(lines(v).join(u'\n').contains(QStringLiteral("LabelGroupH"))) << lines(v).join(u'\n').toStdString();
    EXPECT_EQ(count(v, Kind::Overlap, QStringLiteral("LabelGroupW")) + count(v, Kind::Overlap, QStringLiteral("LabelBeside")), 0);
}

TEST(LayoutRules, ADimensionCaptionAwayFromTheSideItMeasuresIsListed) {
    // A unit drawing 200 x 150 at 100,40 with its length under it; the height in each case's
    // place (form coordinates) and whether the user reads it as the drawing's height.
    struct Case {
        const char* what;
        QRect height;
        bool listed;
        bool turned = false;
    } cases[] = {
        {"beside the drawing, level with its middle", QRect(305, 108, 60, 14), false},
        {"inside the drawing's right margin, level with it", QRect(250, 100, 45, 14), false},
        {"under the drawing's right end, on the length's line", QRect(250, 192, 60, 14), true},
        {"under the drawing, below the length's line", QRect(305, 210, 60, 14), true},
        {"over the drawing, right of it", QRect(305, 22, 60, 14), true},
        // Level with the drawing's foot (y 40 to 189): beside its last rows, over the length's line.
        {"beside the drawing's foot", QRect(305, 172, 60, 14), true},
        {"beside the drawing's top", QRect(305, 41, 60, 14), true},
        {"turned beside the drawing, along its height", QRect(302, 40, 11, 150), false, true},
        {"turned beside the drawing's foot", QRect(302, 150, 11, 40), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = form();
        auto* drawing = new QLabel(f.get());
        drawing->setObjectName(QStringLiteral("Image3"));
        QPixmap pm(200, 150);
        pm.fill(Qt::lightGray);
        drawing->setPixmap(pm);
        drawing->setScaledContents(true);
        drawing->setGeometry(100, 40, 200, 150);
        QLabel* length = label(f.get(), "LabelGroupW", QStringLiteral("1590 mm"), QRect(100, 192, 140, 14));
        length->setAlignment(Qt::AlignHCenter);
        auto* height = new kv::ui::DimensionCaption(f.get());
        height->setObjectName(QStringLiteral("LabelGroupH"));
        height->setText(QStringLiteral("860 mm"));
        height->setGeometry(c.height);
        height->setTurned(c.turned);
        height->setAlignment(Qt::AlignRight);
        kv::ui::markDimension(length, drawing, kv::ui::DimensionAlong::Length);
        kv::ui::markDimension(height, drawing, kv::ui::DimensionAlong::Height);
        // The overlaps of the case in the drawing's margin are the overlap rule's (not this one's).
        const auto v = shown(f.get(), {stacked(QStringLiteral("the height written on the drawing"), QStringLiteral(".*"),
                                               QStringLiteral("Image3"), QStringLiteral("LabelGroupH"))});
        EXPECT_EQ(count(v, Kind::DimensionAway, QStringLiteral("LabelGroupH")), c.listed ? 1 : 0) << lines(v).join(u'\n').toStdString();
        EXPECT_EQ(count(v, Kind::DimensionAway, QStringLiteral("LabelGroupW")), 0) << lines(v).join(u'\n').toStdString();
    }
    // A length beside the drawing, level with it, reads as a height.
    auto f = form();
    auto* drawing = new QLabel(f.get());
    drawing->setObjectName(QStringLiteral("Image3"));
    QPixmap pm(200, 150);
    pm.fill(Qt::lightGray);
    drawing->setPixmap(pm);
    drawing->setGeometry(100, 40, 200, 150);
    kv::ui::markDimension(label(f.get(), "LabelGroupW", QStringLiteral("1590 mm"), QRect(305, 100, 60, 14)), drawing,
                          kv::ui::DimensionAlong::Length);
    const auto v = shown(f.get());
    EXPECT_EQ(count(v, Kind::DimensionAway, QStringLiteral("LabelGroupW")), 1) << lines(v).join(u'\n').toStdString();
}

TEST(LayoutRules, APageStackedOverAnotherHidesItAndCoversWhatItOverlaps) {
    auto f = form();
    auto* main = new kv::ui::Panel(f.get());
    main->setObjectName(QStringLiteral("Panel1"));
    main->setGeometry(0, 0, 400, 300);
    label(main, "Label1", QStringLiteral("Under the page"), QRect(10, 10, 100, 14));
    label(f.get(), "Label2", QStringLiteral("Half under"), QRect(150, 250, 100, 14));
    auto* page = new kv::ui::Panel(f.get());
    page->setObjectName(QStringLiteral("PanelPage"));
    page->setGeometry(0, 0, 200, 258);
    label(page, "Label3", QStringLiteral("On the page"), QRect(10, 12, 100, 14));
    const auto v = shown(f.get());
    EXPECT_EQ(count(v, Kind::Overlap, QStringLiteral("Panel1/Label1")), 0) << lines(v).join(u'\n').toStdString();
    EXPECT_EQ(count(v, Kind::Overlap, QStringLiteral("PanelPage/Label3")), 0);
    EXPECT_EQ(count(v, Kind::Overlap, QStringLiteral("Label2")), 1);
}

TEST(LayoutRules, AGridWithoutScrollBarThatHidesItsTotalIsListed) {
    auto f = form();
    auto* grid = new kv::ui::StringGrid(QStringLiteral("StringGrid1"), 2, 5, f.get());
    grid->setGeometry(10, 10, 200, 70); // Qt's default rows: the last rows fall below
    grid->setColumnWidth(0, 100);
    grid->setColumnWidth(1, 150); // and the second column past the right edge
    grid->setCell(1, 4, QStringLiteral("Total"));
    // A row that is never filled may lie out of sight: only the grid's own rows count.
    auto* header = new kv::ui::StringGrid(QStringLiteral("StringGrid2"), 2, 4, f.get());
    header->setGeometry(10, 100, 200, 50);
    header->verticalHeader()->setMinimumSectionSize(1);
    header->setColumnWidth(0, 100);
    header->setColumnWidth(1, 96);
    for (int r = 0; r < 4; ++r) header->setRowHeight(r, 16);
    header->setCell(0, 2, QStringLiteral("Max"));
    const auto v = shown(f.get());
    EXPECT_EQ(count(v, Kind::LastRowHidden, QStringLiteral("StringGrid1")), 2) << lines(v).join(u'\n').toStdString();
    EXPECT_EQ(count(v, Kind::LastRowHidden, QStringLiteral("StringGrid2")), 0);
}

TEST(LayoutRules, APictureWhoseFileIsMissingIsListed) {
    auto f = form();
    auto* img = new kv::ui::Image(QStringLiteral("Image1"), f.get());
    img->setGeometry(10, 10, 50, 50);
    kv::ui::showPicture(img, QStringLiteral("/nonexistent/Drawings/logoAbout.bmp"));
    const auto v = shown(f.get());
    ASSERT_EQ(count(v, Kind::PictureMissing, QStringLiteral("Image1")), 1) << lines(v).join(u'\n').toStdString();
    EXPECT_TRUE(v[0].detail.contains(QStringLiteral("logoAbout.bmp")));
}

TEST(LayoutRules, TheFormsFacesResolveToTheirStandIns) {
    auto f = form();
    auto* arial = label(f.get(), "Label1", QStringLiteral("Arial"), QRect(10, 10, 100, 20));
    arial->setFont(QFont(QStringLiteral("Arial"), 9));
    auto* small = label(f.get(), "Label2", QStringLiteral("small"), QRect(10, 40, 100, 20));
    small->setFont(QFont(QStringLiteral("Small Fonts"), 7));
    auto* other = label(f.get(), "Label3", QStringLiteral("other"), QRect(10, 70, 100, 20));
    other->setFont(QFont(QStringLiteral("Courier New"), 9));
    const auto v = shown(f.get());
    EXPECT_EQ(count(v, Kind::Face, QStringLiteral("Label1")), 0) << lines(v).join(u'\n').toStdString();
    EXPECT_EQ(count(v, Kind::Face, QStringLiteral("Label2")), 0);
    EXPECT_EQ(count(v, Kind::Face, QStringLiteral("Label3")), 1);
    for (const FaceStandIn& face : formFaces())
        EXPECT_EQ(QFontInfo(QFont(face.asked)).family(), face.drawn) << face.asked.toStdString();
}

TEST(LayoutRules, CellTextsThatTheGridCutsAreListedUnlessAHintShowsThem) {
    auto f = form();
    // Cells as the grids of the forms paint them (Qt's own painting, which shortens a long
    // text with an ellipsis, and a painting of the program's own that clips it), each with a
    // text that fits and one that does not.
    auto* plain = new kv::ui::StringGrid(QStringLiteral("StringGrid1"), 2, 2, f.get());
    plain->setGeometry(10, 10, 200, 60);
    plain->setColumnWidth(0, 66);
    plain->setColumnWidth(1, 120);
    plain->setCell(0, 0, QStringLiteral("Temperature"));
    plain->setCell(1, 0, QStringLiteral("20 °C"));
    plain->setCell(0, 1, QStringLiteral("12 Pa"));
    struct Clipping : QStyledItemDelegate {
        using QStyledItemDelegate::QStyledItemDelegate;
        void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
            p->drawText(o.rect.adjusted(1, 0, 0, 0), int(Qt::AlignLeft | Qt::AlignVCenter), i.data().toString());
        }
    };
    auto* own = new kv::ui::StringGrid(QStringLiteral("StringGrid2"), 1, 2, f.get());
    own->setGeometry(10, 80, 200, 60);
    own->setColumnWidth(0, 50);
    own->setItemDelegate(new Clipping(own));
    own->setCell(0, 0, QStringLiteral("PE-4 AC/EC long code"));
    own->setCell(0, 1, QStringLiteral("PE-4"));
    // A grid that shows the whole description in a hint when the pointer is over it, its
    // column as wide as the grid and a button right beside it (the column has no room to grow).
    auto* hinted = new kv::ui::StringGrid(QStringLiteral("StringGrid3"), 1, 1, f.get());
    hinted->setGeometry(10, 150, 62, 30);
    hinted->setColumnWidth(0, 60);
    auto* beside = new QPushButton(QStringLiteral("OK"), f.get());
    beside->setObjectName(QStringLiteral("Beside"));
    beside->setGeometry(74, 150, 40, 24);
    hinted->setCell(0, 0, QStringLiteral("Supply fan with its controller"));
    hinted->OnMouseMove = [hinted](const QPoint& at) {
        const QPoint c = hinted->cellAt(at);
        hinted->setToolTip(c.y() >= 0 ? hinted->cell(0, c.y()) : QString());
    };
    // A grid that sets the whole text as its own hint while its cell's hint, the one the
    // pointer brings up there, names something else.
    auto* elsewhere = new kv::ui::StringGrid(QStringLiteral("StringGrid4"), 1, 1, f.get());
    elsewhere->setGeometry(10, 190, 200, 30);
    elsewhere->setColumnWidth(0, 60);
    elsewhere->setCell(0, 0, QStringLiteral("Extract fan with its controller"));
    elsewhere->item(0, 0)->setToolTip(QStringLiteral("Price list"));
    elsewhere->OnMouseMove = [elsewhere](const QPoint&) { elsewhere->setToolTip(elsewhere->cell(0, 0)); };
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    QStringList hintedCells;
    const auto v = checkForm(f.get(), {}, &hintedCells);
    QStringList cut;
    for (const Violation& x : v)
        if (x.kind == Kind::TextCut && x.detail.startsWith(QLatin1String("cell ")))
            cut << x.control + u' ' + x.detail.left(x.detail.indexOf(QLatin1String("\" ")) + 1);
    EXPECT_EQ(cut, QStringList({QStringLiteral("StringGrid1 cell 0,0 \"Temperature\""),
                                QStringLiteral("StringGrid2 cell 0,0 \"PE-4 AC/EC long code\""),
                                QStringLiteral("StringGrid4 cell 0,0 \"Extract fan with its controller\"")}))
        << lines(v).join(u'\n').toStdString();
    // The cut cell shown whole in its grid's hint is listed as such.
    ASSERT_EQ(hintedCells.size(), 1) << hintedCells.join(u'\n').toStdString();
    EXPECT_TRUE(hintedCells[0].contains(QLatin1String("StringGrid3 | cell 0,0 \"Supply fan with its controller\"")))
        << hintedCells[0].toStdString();
}

TEST(LayoutRules, ACutCellShownInTheHintIsAcceptedOnlyWhereItsColumnHasNoRoomToGrow) {
    // One grid of one row, its text 60-odd pixels too wide for its 60-pixel column and shown
    // whole in the grid's hint; where the grid stands decides whether the column could grow.
    struct Case {
        const char* name;
        int gridWidth;      // the column is 60 wide
        int besideAt;       // x of a button beside the grid (-1: none)
        bool scrolls;       // more columns than the grid shows
        bool listed;        // reported as a cut cell (else accepted through the hint)
    };
    const Case cases[] = {
        {"the column fills the grid, a button right beside it", 62, 74, false, false},
        {"the column fills the grid at the form's right edge", 62, -1, false, false},
        {"the grid leaves its column room", 200, 230, false, true},
        {"the grid could widen up to the button", 62, 200, false, true},
        {"the grid scrolls sideways", 62, 74, true, true},
    };
    for (const Case& c : cases) {
        auto f = form();
        const int x = c.besideAt < 0 ? 400 - c.gridWidth : 10;
        auto* g = new kv::ui::StringGrid(QStringLiteral("StringGrid1"), c.scrolls ? 3 : 1, 1, f.get());
        g->setGeometry(x, 10, c.gridWidth, c.scrolls ? 50 : 30);
        for (int col = 0; col < g->columnCount(); ++col) {
            g->setColumnWidth(col, 60);
            g->setCell(col, 0, QStringLiteral("Supply fan with its controller"));
        }
        if (c.scrolls) g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        g->OnMouseMove = [g](const QPoint& at) {
            const QPoint p = g->cellAt(at);
            g->setToolTip(p.y() >= 0 ? g->cell(0, p.y()) : QString());
        };
        if (c.besideAt >= 0) {
            auto* b = new QPushButton(QStringLiteral("OK"), f.get());
            b->setObjectName(QStringLiteral("Beside"));
            b->setGeometry(c.besideAt, 10, 40, 24);
        }
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        QStringList hinted;
        const auto v = checkForm(f.get(), {}, &hinted);
        int cut = 0;
        for (const Violation& x : v)
            if (x.kind == Kind::TextCut && x.control == QLatin1String("StringGrid1") && x.detail.startsWith(QLatin1String("cell 0,0")))
                ++cut;
        EXPECT_EQ(cut, c.listed ? 1 : 0) << c.name << "\n" << lines(v).join(u'\n').toStdString();
        EXPECT_EQ(hinted.size(), c.listed ? 0 : 1) << c.name << "\n" << hinted.join(u'\n').toStdString();
    }
}

TEST(LayoutRules, ACellTextShrunkPastReadingIsListedAsCut) {
    // A designation in a column too narrow for it, drawn by the forms' fitting painting (a
    // little smaller where it lacks a little, cut where it lacks more) and by one that shrinks
    // its font as far as the text needs: a text drawn at less than four fifths of the size the
    // grid draws it in where it has room is cut for the user.
    struct Shrinking : QStyledItemDelegate {
        using QStyledItemDelegate::QStyledItemDelegate;
        void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
            QFont f = p->font();
            f.setPixelSize(11);
            const QString t = i.data().toString();
            while (QFontMetrics(f).horizontalAdvance(t) > o.rect.width() && f.pixelSize() > 4) f.setPixelSize(f.pixelSize() - 1);
            p->setFont(f);
            p->drawText(o.rect, int(Qt::AlignLeft | Qt::AlignVCenter), t);
        }
    };
    const QString text = QStringLiteral("Batterie à eau chaude 2 rangs");
    QFont grid = kv::ui::tahoma(11);
    const int need = QFontMetrics(grid).horizontalAdvance(text) + 4;
    struct Case {
        const char* name;
        bool fitted;      // the forms' fitting painting, else the one that shrinks as far as needed
        int width;        // the column's width
        const char* finding; // the cell's finding: "" none, "cut" at its edge, "shrunk" past four fifths
    };
    const Case cases[] = {
        {"fitting painting, room to spare", true, need + 10, ""},
        {"fitting painting, a tenth too narrow", true, need * 9 / 10, ""},
        {"fitting painting, half as wide", true, need / 2, "cut"},
        {"shrinking painting, a tenth too narrow", false, need * 9 / 10, ""},
        {"shrinking painting, half as wide", false, need / 2, "shrunk"},
    };
    for (const Case& c : cases) {
        auto f = form();
        auto* g = new kv::ui::StringGrid(QStringLiteral("StringGrid1"), 2, 1, f.get());
        g->setFont(grid);
        g->setGeometry(10, 10, 380, 30);
        g->setColumnWidth(0, c.width);
        g->setColumnWidth(1, 30);
        g->setCell(0, 0, text);
        if (c.fitted) kv::ui::fitColumnTexts(g, 0);
        else g->setItemDelegateForColumn(0, new Shrinking(g));
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        QStringList found;
        for (const Violation& x : checkForm(f.get()))
            if (x.kind == Kind::TextCut && x.detail.startsWith(QLatin1String("cell 0,0"))) found << x.detail;
        if (!*c.finding) {
            EXPECT_TRUE(found.isEmpty()) << c.name << "\n" << found.join(u'\n').toStdString();
            continue;
        }
        ASSERT_EQ(found.size(), 1) << c.name;
        const QString detail = found.front().mid(found.front().indexOf(QLatin1String("\" ")) + 2);
        const bool shrunk = detail.startsWith(QLatin1String("drawn at "));
        EXPECT_EQ(shrunk, QLatin1String(c.finding) == QLatin1String("shrunk")) << c.name << ": " << found.front().toStdString();
        EXPECT_TRUE(detail.startsWith(QLatin1String("drawn "))) << c.name << ": " << found.front().toStdString();
        // The column is listed as able to grow by what the text lacks at its size.
        EXPECT_TRUE(detail.contains(QLatin1String("its column could grow"))) << c.name << ": " << found.front().toStdString();
    }
}

TEST(LayoutRules, AnotherWindowsHintLeftOverAFormIsListed) {
    // The drawing's hint of the form below stands over the form it opened; a hint of the
    // form's own button is the form's.
    struct Case {
        const char* name;
        bool own;
    };
    for (const Case& c : {Case{"the hint of the drawing below", false}, Case{"the hint of the form's own button", true}}) {
        auto below = form();
        auto* drawing = label(below.get(), "Image0", QStringLiteral("drawing"), QRect(10, 10, 200, 100));
        drawing->setToolTip(QStringLiteral("Supply fan: click to choose it"));
        below->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(below.get()));
        QDialog over(below.get());
        over.setObjectName(QStringLiteral("Frm_Fan"));
        over.setGeometry(below->geometry());
        kv::ui::styleForm(&over);
        auto* b = new QPushButton(QStringLiteral("OK"), &over);
        b->setObjectName(QStringLiteral("Button1"));
        b->setGeometry(10, 10, 80, 24);
        b->setToolTip(QStringLiteral("Close the form"));
        over.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&over));
        QToolTip::showText(over.geometry().center(), c.own ? b->toolTip() : drawing->toolTip(), c.own ? static_cast<QWidget*>(b) : drawing);
        ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000)) << c.name;
        const auto v = checkForm(&over);
        QToolTip::hideText();
        EXPECT_EQ(count(v, Kind::Overlap, QStringLiteral("hint")), c.own ? 0 : 1) << c.name << "\n" << lines(v).join(u'\n').toStdString();
    }
}

TEST(LayoutRules, AControlUnderAPanelOfItsOwnParentIsListed) {
    auto f = form();
    // A button wholly under a panel laid over it, another partly: the user sees neither whole.
    auto* under = new QPushButton(QStringLiteral("Options"), f.get());
    under->setObjectName(QStringLiteral("BitBtn1"));
    under->setGeometry(20, 20, 90, 25);
    auto* half = new QPushButton(QStringLiteral("Print"), f.get());
    half->setObjectName(QStringLiteral("BitBtn2"));
    half->setGeometry(150, 20, 90, 25);
    auto* beside = new QPushButton(QStringLiteral("Close"), f.get());
    beside->setObjectName(QStringLiteral("BitBtn3"));
    beside->setGeometry(300, 20, 90, 25);
    auto* panel = new kv::ui::Panel(f.get());
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setGeometry(10, 10, 190, 100);
    label(panel, "Label1", QStringLiteral("On the panel"), QRect(5, 50, 100, 14));
    const auto v = shown(f.get());
    EXPECT_EQ(count(v, Kind::Overlap, QStringLiteral("BitBtn1")), 1) << lines(v).join(u'\n').toStdString();
    EXPECT_EQ(count(v, Kind::Overlap, QStringLiteral("BitBtn2")), 1);
    EXPECT_EQ(count(v, Kind::Overlap, QStringLiteral("BitBtn3")), 0);
    EXPECT_EQ(count(v, Kind::Overlap, QStringLiteral("Panel2/Label1")), 0);
    // Laid there on purpose, with the reason in the form's list: not listed.
    const std::vector<Overlay> onPurpose{stacked(QStringLiteral("the page is laid over the buttons it replaces"),
                                                 QStringLiteral(".*TFrm_Test"), QStringLiteral("BitBtn[12]"),
                                                 QStringLiteral("Panel2"))};
    const auto allowed = checkForm(f.get(), onPurpose);
    EXPECT_EQ(count(allowed, Kind::Overlap, QStringLiteral("BitBtn1")) + count(allowed, Kind::Overlap, QStringLiteral("BitBtn2")), 0)
        << lines(allowed).join(u'\n').toStdString();
}

TEST(LayoutRules, AButtonOrPictureAcrossAnotherGroupsFrameLineIsListed) {
    auto f = form();
    auto* group = new QGroupBox(QStringLiteral("Supply air outlet"), f.get());
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(10, 40, 200, 120);
    auto* across = new QPushButton(QStringLiteral("Print"), f.get()); // over the top right corner
    across->setObjectName(QStringLiteral("BitBtn1"));
    across->setGeometry(170, 30, 80, 25);
    auto* inside = new QPushButton(QStringLiteral("OK"), f.get()); // inside the frame, not its own
    inside->setObjectName(QStringLiteral("BitBtn2"));
    inside->setGeometry(40, 90, 80, 25);
    auto* clear = new QPushButton(QStringLiteral("Close"), f.get());
    clear->setObjectName(QStringLiteral("BitBtn3"));
    clear->setGeometry(250, 90, 80, 25);
    auto* picture = new QLabel(f.get()); // a drawing over the left line
    picture->setObjectName(QStringLiteral("Image1"));
    QPixmap pm(40, 40);
    pm.fill(Qt::darkGray);
    picture->setPixmap(pm);
    picture->setGeometry(0, 100, 40, 40);
    auto* text = label(f.get(), "Label1", QStringLiteral("Over the line"), QRect(180, 150, 100, 14)); // a label: not this rule's
    (void)text;
    const auto v = shown(f.get());
    auto across_ = [&](const char* c) {
        int n = 0;
        for (const Violation& x : v)
            if (x.kind == Kind::Overlap && x.control == QLatin1String(c) && x.detail.startsWith(QLatin1String("across the frame line of GroupBox1"))) ++n;
        return n;
    };
    EXPECT_EQ(across_("BitBtn1"), 1) << lines(v).join(u'\n').toStdString();
    EXPECT_EQ(across_("Image1"), 1);
    EXPECT_EQ(across_("BitBtn2") + across_("BitBtn3") + across_("Label1"), 0);
}

TEST(LayoutRules, ADisabledChoiceDrawnAsAnEnabledOneIsListed) {
    auto f = form();
    // One text colour for every colour group: a disabled item's caption looks enabled.
    QPalette flat = f->palette();
    for (auto role : {QPalette::WindowText, QPalette::ButtonText})
        flat.setColor(role, QColor(102, 102, 102));
    QPalette greyed = flat;
    for (auto role : {QPalette::WindowText, QPalette::ButtonText})
        greyed.setColor(QPalette::Disabled, role, QColor(170, 170, 170));
    struct Case {
        const char* name;
        QAbstractButton* button;
        bool greyedOut;
        bool enabled;
        int expected;
    };
    auto* r1 = new QRadioButton(QStringLiteral("Glycol"), f.get());
    auto* r2 = new QRadioButton(QStringLiteral("Glycol"), f.get());
    auto* r3 = new QRadioButton(QStringLiteral("Glycol"), f.get());
    auto* c1 = new QCheckBox(QStringLiteral("Pump"), f.get());
    auto* b1 = new QPushButton(QStringLiteral("Options"), f.get());
    auto* b2 = new QPushButton(QStringLiteral("Options"), f.get());
    const Case cases[] = {
        {"RadioButton1", r1, false, false, 1}, {"RadioButton2", r2, true, false, 0}, {"RadioButton3", r3, false, true, 0},
        {"CheckBox1", c1, false, false, 1},    {"BitBtn1", b1, false, false, 1},     {"BitBtn2", b2, true, false, 0},
    };
    int y = 10;
    for (const Case& c : cases) {
        c.button->setObjectName(QString::fromLatin1(c.name));
        c.button->setPalette(c.greyedOut ? greyed : flat);
        c.button->setEnabled(c.enabled);
        c.button->setGeometry(10, y, 120, 25);
        y += 35;
    }
    const auto v = shown(f.get());
    for (const Case& c : cases)
        EXPECT_EQ(count(v, Kind::DrawnEnabled, QString::fromLatin1(c.name)), c.expected) << c.name << "\n" << lines(v).join(u'\n').toStdString();
}

TEST(LayoutRules, TheCaptionLabelOfADisabledChoiceDrawnAsAnEnabledOneIsListed) {
    // A choice without a caption of its own and its caption a label just right of it, as the
    // quotation form lays its graph choices: the label is the caption the user reads.
    auto f = form();
    QPalette flat = f->palette();
    flat.setColor(QPalette::WindowText, QColor(102, 102, 102));
    QPalette greyed = flat;
    greyed.setColor(QPalette::Disabled, QPalette::WindowText, QColor(170, 170, 170));
    struct Case {
        const char* what;
        bool choiceEnabled;
        bool labelEnabled;
        bool labelGreyed; // the label's palette greys its disabled text
        int gap;          // between the choice's right edge and the label
        int expected;
    };
    const Case cases[] = {
        {"an enabled choice and its caption", true, true, false, 1, 0},
        {"a disabled choice, its caption disabled and greyed", false, false, true, 1, 0},
        {"a disabled choice, its caption left enabled", false, true, true, 1, 1},
        {"a disabled choice, its caption disabled in one colour for every group", false, false, false, 1, 1},
        {"a disabled choice, its caption touching it", false, true, true, 0, 1},
        {"a disabled choice and a label well apart from it", false, true, true, 40, 0},
    };
    int y = 10;
    int i = 0;
    for (const Case& c : cases) {
        auto* b = new QRadioButton(f.get());
        b->setObjectName(QStringLiteral("RadioButton%1").arg(++i));
        b->setGeometry(10, y, 16, 17);
        b->setEnabled(c.choiceEnabled);
        auto* l = label(f.get(), "", QStringLiteral("With graph"), QRect(26 + c.gap, y + 2, 90, 13));
        l->setObjectName(QStringLiteral("Label%1").arg(i));
        l->setPalette(c.labelGreyed ? greyed : flat);
        l->setEnabled(c.labelEnabled);
        y += 30;
    }
    const auto v = shown(f.get());
    i = 0;
    for (const Case& c : cases) {
        ++i;
        EXPECT_EQ(count(v, Kind::DrawnEnabled, QStringLiteral("Label%1").arg(i)), c.expected)
            << c.what << "\n" << lines(v).join(u'\n').toStdString();
        EXPECT_EQ(count(v, Kind::DrawnEnabled, QStringLiteral("RadioButton%1").arg(i)), 0) << c.what;
    }
}

TEST(LayoutRules, AFormStyledAsTheProgramsStyleTheirsDrawsItsDisabledChoicesGreyed) {
    // The forms' own style and a panel with a text colour of its own (through the style's
    // helper): every disabled choice, button and choice's caption label drawn greyed.
    auto f = form();
    auto* panel = new QWidget(f.get());
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(200, 0, 200, 300);
    QPalette own = panel->palette();
    kv::ui::setTextColour(own, QPalette::WindowText, QColor(0, 0, 128));
    kv::ui::setTextColour(own, QPalette::ButtonText, QColor(0, 0, 128));
    panel->setPalette(own);
    for (QWidget* parent : {f.get(), panel}) {
        auto* r = new QRadioButton(QStringLiteral("Glycol"), parent);
        r->setObjectName(QStringLiteral("RadioButton1"));
        r->setGeometry(10, 10, 120, 20);
        auto* c = new QCheckBox(QStringLiteral("Pump"), parent);
        c->setObjectName(QStringLiteral("CheckBox1"));
        c->setGeometry(10, 40, 120, 20);
        auto* b = new QPushButton(QStringLiteral("Options"), parent);
        b->setObjectName(QStringLiteral("BitBtn1"));
        b->setGeometry(10, 70, 100, 25);
        auto* g = new kv::ui::RadioGroup(QStringLiteral("wwRadioGroup1"), QStringLiteral(" Fluid "),
                                         {QStringLiteral("Water"), QStringLiteral("Glycol")}, 1, parent);
        g->setGeometry(10, 110, 150, 60);
        auto* bare = new QRadioButton(parent);
        bare->setObjectName(QStringLiteral("RadioButton2"));
        bare->setGeometry(10, 190, 16, 17);
        auto* l = label(parent, "Label1", QStringLiteral("With graph"), QRect(27, 192, 90, 13));
        for (QWidget* w : std::initializer_list<QWidget*>{r, c, b, g->button(1), bare, l}) w->setEnabled(false);
    }
    const auto v = shown(f.get());
    int drawnEnabled = 0;
    for (const Violation& x : v) drawnEnabled += x.kind == Kind::DrawnEnabled;
    EXPECT_EQ(drawnEnabled, 0) << lines(v).join(u'\n').toStdString();
}

namespace {

// A configuration form of two pages laid over each other, as the programs lay theirs: the
// main page with two tick boxes that each bring the coil page forward and the options button,
// the coil page with its OK button, which sends it back. The options button opens the options
// form (a modal form of its own).
struct PagedForm {
    std::unique_ptr<QWidget> form = ::form();
    kv::ui::Panel* main = nullptr;
    kv::ui::Panel* coil = nullptr;
    QPushButton* options = nullptr;
    explicit PagedForm(bool coilHasWayBack) {
        main = new kv::ui::Panel(form.get());
        main->setObjectName(QStringLiteral("Panel1"));
        coil = new kv::ui::Panel(form.get());
        coil->setObjectName(QStringLiteral("PanelCoil"));
        for (kv::ui::Panel* p : {main, coil}) {
            p->setGeometry(0, 0, 400, 300);
            p->setAutoFillBackground(true);
        }
        for (const char* name : {"CheckBoxCoil", "CheckBoxFilter"}) {
            auto* box = new QCheckBox(QString::fromLatin1(name).mid(8), main);
            box->setObjectName(QString::fromLatin1(name));
            box->setGeometry(10, name[8] == 'C' ? 10 : 40, 150, 20);
            QObject::connect(box, &QCheckBox::clicked, coil, [this] { coil->raise(); });
        }
        options = new QPushButton(QStringLiteral("Options"), main);
        options->setObjectName(QStringLiteral("BitBtnOptions"));
        options->setGeometry(10, 200, 100, 25);
        QObject::connect(options, &QPushButton::clicked, options, [this] {
            QDialog d(form.get());
            d.setObjectName(QStringLiteral("Frm_Options"));
            d.setFixedSize(200, 100);
            kv::ui::styleForm(&d);
            d.exec();
        });
        if (coilHasWayBack) {
            auto* ok = new QPushButton(QStringLiteral("OK"), coil);
            ok->setObjectName(QStringLiteral("BitBtnOK"));
            ok->setGeometry(290, 260, 100, 25);
            QObject::connect(ok, &QPushButton::clicked, main, [this] { main->raise(); });
        }
        main->raise();
    }
};

} // namespace

TEST(LayoutRules, ACurveMarkOrLabelOfAChartOutsideItsFrameIsListed) {
    // A chart of 250 x 200 with its plot at 40,20 180 x 140 (the frame's bottom at 160), axis
    // numbers left of it and below it; each case adds one part.
    using Part = std::function<void(QPainter&)>;
    auto chart = [](const Part& part) {
        return [part](QPainter& p, const QSize&) {
            p.setPen(QPen(QColor(102, 102, 102), 1));
            p.setBrush(Qt::white);
            p.drawRect(40, 20, 180, 140);
            p.setFont(QFont(QStringLiteral("Tahoma"), 8));
            p.drawText(QRect(0, 153, 37, 14), Qt::AlignRight | Qt::AlignTop, QStringLiteral("0"));
            p.drawText(QRect(0, 13, 37, 14), Qt::AlignRight | Qt::AlignTop, QStringLiteral("110"));
            p.drawText(QRect(120, 163, 40, 14), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("2000"));
            p.drawText(QRect(190, 163, 40, 14), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("m³/h"));
            p.setPen(QPen(QColor(0, 128, 0), 1));
            p.drawLine(40, 160, 200, 40);
            p.setBrush(Qt::NoBrush);
            part(p);
        };
    };
    auto text = [](QPoint at, const char* s) {
        return [at, s](QPainter& p) { p.drawText(QRect(at, QSize(60, 14)), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(s)); };
    };
    struct Case {
        const char* what;
        Part part;
        int outside, overText;
    };
    const Case cases[] = {
        {"nothing more", [](QPainter&) {}, 0, 0},
        {"a curve inside the plot", [](QPainter& p) { p.drawLine(40, 100, 220, 30); }, 0, 0},
        {"a curve that rises above the plot's top", [](QPainter& p) { p.drawLine(150, 60, 210, 5); }, 1, 0},
        {"a curve that runs on right of the plot",
         [](QPainter& p) {
             p.setPen(QPen(Qt::red, 1));
             p.drawLine(100, 150, 240, 120);
         },
         1, 0},
        {"the same curve clipped to the plot",
         [](QPainter& p) {
             p.setClipRect(40, 20, 180, 140);
             p.drawLine(150, 60, 210, 5);
             p.setClipping(false);
         },
         0, 0},
        {"a mark on the plot", [](QPainter& p) { p.drawEllipse(QRect(97, 97, 7, 7)); }, 0, 0},
        {"a mark above the plot", [](QPainter& p) { p.drawEllipse(QRect(97, 7, 7, 7)); }, 1, 0},
        {"a curve's label inside the plot", text({150, 30}, "NR 80"), 0, 0},
        {"a curve's label above the plot", text({150, 3}, "NR 110"), 1, 0},
        {"a curve's label across the plot's bottom line", text({150, 154}, "NR 0"), 1, 0},
        {"an axis's numbers right of the plot", text({224, 60}, "1400"), 0, 0},
        {"a curve's label over an axis number below the plot", text({118, 165}, "NR 0"), 0, 1},
        {"a curve's label below the axis's numbers", text({150, 190}, "NR 0"), 1, 0},
        {"an axis's second line under its numbers", text({110, 175}, "x1000"), 0, 0},
        {"a second scale under the axis",
         [](QPainter& p) {
             p.drawLine(40, 188, 220, 188);
             for (int x : {80, 130, 180}) p.drawText(QRect(x, 190, 30, 14), Qt::AlignLeft | Qt::AlignTop, QString::number(x));
         },
         0, 0},
        {"a title centred above the plot",
         [](QPainter& p) { p.drawText(QRect(0, 2, 250, 14), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Outside the limits")); },
         0, 0},
    };
    for (const Case& c : cases) {
        auto f = form();
        auto* picture = new kv::ui::Image(QStringLiteral("Image1"), f.get());
        picture->setGeometry(10, 10, 250, 200);
        kv::ui::showDrawing(picture, chart(c.part));
        const auto v = shown(f.get());
        EXPECT_EQ(count(v, Kind::Outside, QStringLiteral("Image1")), c.outside) << c.what << "\n" << lines(v).join(u'\n').toStdString();
        EXPECT_EQ(count(v, Kind::Overlap, QStringLiteral("Image1")), c.overText) << c.what << "\n" << lines(v).join(u'\n').toStdString();
    }
}

TEST(LayoutSweep, AFormTheSweepExpectsAndCannotReachIsAFailureNamingIt) {
    // The options form lies behind the coil page once a tick box has brought the page
    // forward; the user gets past the page by its OK button (the sweep has seen it send the
    // page back), and cannot when the page has none.
    struct Case {
        const char* name;
        bool wayBack;
        QStringList unreached;
    };
    const Case cases[] = {
        {"a page with its way back", true, {}},
        {"a page without a way back", false, {QStringLiteral("the sweep did not reach the form QDialog Frm_Options")}},
    };
    for (const Case& c : cases) {
        PagedForm f(c.wayBack);
        Target t;
        t.key = QStringLiteral("TEST");
        t.expect = {QStringLiteral("QDialog Frm_Options")};
        const SweepResult r = sweepWindow(f.form.get(), t);
        EXPECT_TRUE(r.problems.isEmpty()) << c.name << ": " << r.problems.join(u'\n').toStdString();
        EXPECT_EQ(unreached(r, t.expect), c.unreached) << c.name << "\nforms: " << r.forms.join(QStringLiteral(", ")).toStdString()
                                                      << "\nnotes: " << r.notes.join(u'\n').toStdString();
    }
}

TEST(LayoutSweep, AHintWindowThatGoesWhileThePointerCrossesADrawingIsPassedOver) {
    // The form's hint window (a child window of the form, as a tooltip is) was up when the
    // sweep listed the form's pictures; the pointer crossing the drawing's zones takes it
    // down (a slow machine lets the hint's timer run in between). The sweep goes on with the
    // pictures that are still there and presses the drawing's zones.
    auto f = form();
    auto* drawing = new kv::ui::Image(QStringLiteral("Image1"), f.get());
    drawing->setGeometry(10, 10, 200, 100);
    int clicks = 0;
    drawing->OnClick = [&clicks] { ++clicks; };
    QPointer<QLabel> hint = new QLabel(QStringLiteral("A hint"), f.get(), Qt::ToolTip);
    hint->setObjectName(QStringLiteral("Hint"));
    hint->show();
    drawing->OnMouseMove = [&hint](int, int) { delete hint.data(); };
    auto* after = new kv::ui::Image(QStringLiteral("Image2"), f.get());
    after->setGeometry(250, 10, 40, 40);
    int afterClicks = 0;
    after->OnClick = [&afterClicks] { ++afterClicks; };
    Target t;
    t.key = QStringLiteral("TEST");
    const SweepResult r = sweepWindow(f.get(), t);
    EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join(u'\n').toStdString();
    EXPECT_TRUE(hint.isNull());
    EXPECT_GT(clicks, 0);
    EXPECT_GT(afterClicks, 0) << "the picture listed after the hint window was not pressed";
}

TEST(LayoutSweep, EveryButtonAUserCanPressIsPressedAndAButtonOfNoSizeIsNotAsked) {
    // A form with a button and a focus sink of no size beyond its client area (the start
    // forms take the focus from their inputs so): the button is pressed, the sink is nothing
    // the user can press and is not reported as left unpressed.
    auto f = form();
    auto* press = new QPushButton(QStringLiteral("Press"), f.get());
    press->setObjectName(QStringLiteral("Button3"));
    press->setGeometry(10, 10, 80, 24);
    int presses = 0;
    QObject::connect(press, &QPushButton::clicked, [&presses] { ++presses; });
    auto* sink = new QPushButton(f.get());
    sink->setObjectName(QStringLiteral("Button1"));
    sink->setGeometry(1030, 658, 0, 0);
    int sunk = 0;
    QObject::connect(sink, &QPushButton::clicked, [&sunk] { ++sunk; });
    Target t;
    t.key = QStringLiteral("TEST");
    const SweepResult r = sweepWindow(f.get(), t);
    EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join(u'\n').toStdString();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(sunk, 0);
    EXPECT_TRUE(r.unpressed.isEmpty()) << r.unpressed.join(u'\n').toStdString();
}

// A form of two pages over its main page, as the catalogues have them: `PanelCoil` comes in
// front when the item "Coil" of the main page's group is chosen and goes back by its OK button
// (pressed before its other items); `PanelShut` is never brought in front. Counters of presses.
struct SectionPagesForm {
    std::unique_ptr<QWidget> f = form();
    int coilItems = 0, shut = 0;
    SectionPagesForm() {
        auto page = [this](const char* name) {
            auto* p = new QWidget(f.get());
            p->setObjectName(QString::fromLatin1(name));
            p->setGeometry(0, 0, 400, 300);
            p->setAutoFillBackground(true);
            return p;
        };
        QWidget* shutPage = page("PanelShut");
        auto* shutButton = new QPushButton(QStringLiteral("Shut"), shutPage);
        shutButton->setObjectName(QStringLiteral("ButtonShut"));
        shutButton->setGeometry(300, 250, 80, 24);
        QObject::connect(shutButton, &QPushButton::clicked, [this] { ++shut; });
        QWidget* coil = page("PanelCoil");
        QWidget* main = page("Panel1");
        auto* group = new QGroupBox(QStringLiteral("External coil"), main);
        group->setObjectName(QStringLiteral("Group9"));
        group->setGeometry(10, 10, 200, 80);
        auto* none = new QRadioButton(QStringLiteral("None"), group);
        none->setObjectName(QStringLiteral("Group9_0"));
        none->setGeometry(10, 20, 150, 20);
        none->setChecked(true);
        auto* withCoil = new QRadioButton(QStringLiteral("Coil"), group);
        withCoil->setObjectName(QStringLiteral("Group9_1"));
        withCoil->setGeometry(10, 45, 150, 20);
        QObject::connect(withCoil, &QRadioButton::toggled, [coil](bool on) {
            if (on) coil->raise();
        });
        auto* ok = new QPushButton(QStringLiteral("OK"), coil);
        ok->setObjectName(QStringLiteral("ButtonOK"));
        ok->setGeometry(300, 250, 80, 24);
        QObject::connect(ok, &QPushButton::clicked, [main] { main->raise(); });
        for (int i = 0; i < 2; ++i) {
            auto* b = new QPushButton(QStringLiteral("Item %1").arg(i), coil);
            b->setObjectName(QStringLiteral("ButtonItem%1").arg(i));
            b->setGeometry(10, 100 + 40 * i, 120, 24);
            QObject::connect(b, &QPushButton::clicked, [this] { ++coilItems; });
        }
    }
};

TEST(LayoutSweep, APageSentBackIsBroughtInFrontAgainByWhatRaisedItAndAPageNeverRaisedIsListedOrFails) {
    struct Case {
        const char* name;
        bool listed;
        QStringList closed, failures;
    };
    const QString formKey = QStringLiteral("QWidget TFrm_Test");
    const QList<Case> cases{
        {"listed", true, {formKey + QStringLiteral(" | PanelShut/ButtonShut | no state shows it")}, {}},
        {"not listed", false, {}, {QStringLiteral("the sweep could not press PanelShut/ButtonShut on the form ") + formKey}},
    };
    for (const Case& c : cases) {
        SectionPagesForm p;
        Target t;
        t.key = QStringLiteral("TEST");
        if (c.listed) t.closedPages.push_back({QStringLiteral("QWidget TFrm_Test"), QStringLiteral("PanelShut"), QStringLiteral("no state shows it")});
        const SweepResult r = sweepWindow(p.f.get(), t);
        EXPECT_TRUE(r.problems.isEmpty()) << c.name << ": " << r.problems.join(u'\n').toStdString();
        // Both items of the coil page, though its OK button sent it back before them.
        EXPECT_EQ(p.coilItems, 2) << c.name;
        EXPECT_EQ(p.shut, 0) << c.name;
        EXPECT_EQ(r.closed.join(u'\n').toStdString(), c.closed.join(u'\n').toStdString()) << c.name;
        EXPECT_EQ(unpressedFailures(r).join(u'\n').toStdString(), c.failures.join(u'\n').toStdString()) << c.name;
    }
}

// A price grid whose double click opens a dialog with a caption cut in its group and two
// buttons over each other (a fault no button of the form reaches).
struct DoubleClickedGrid {
    std::unique_ptr<QWidget> f = form();
    int opened = 0;
    DoubleClickedGrid() {
        auto* g = new kv::ui::StringGrid(QStringLiteral("StringGridDetail"), 2, 3, f.get());
        g->setGeometry(10, 10, 200, 80);
        g->setCell(0, 0, QStringLiteral("4711"));
        g->setCell(1, 0, QStringLiteral("Unit"));
        QObject::connect(g, &QTableWidget::cellDoubleClicked, g, [this, g] {
            ++opened;
            QDialog d(g->window());
            d.setObjectName(QStringLiteral("Frm_Planted"));
            d.setFixedSize(300, 200);
            kv::ui::styleForm(&d);
            auto* group = new QGroupBox(QStringLiteral("A caption far too long for its narrow group"), &d);
            group->setObjectName(QStringLiteral("GroupBox1"));
            group->setGeometry(10, 10, 80, 60);
            for (int i = 0; i < 2; ++i) {
                auto* b = new QPushButton(QStringLiteral("OK"), &d);
                b->setObjectName(QStringLiteral("Button%1").arg(i + 1));
                b->setGeometry(100 + 20 * i, 150, 75, 25);
            }
            d.exec();
        });
    }
};

TEST(LayoutSweep, AFormBehindADoubleClickOnAGridIsOpenedAndLookedAt) {
    DoubleClickedGrid p;
    Target t;
    t.key = QStringLiteral("TEST");
    const SweepResult r = sweepWindow(p.f.get(), t);
    EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join(u'\n').toStdString();
    EXPECT_GE(p.opened, 1);
    EXPECT_TRUE(r.forms.contains(QStringLiteral("QDialog Frm_Planted"))) << r.forms.join(QStringLiteral(", ")).toStdString();
    QStringList planted;
    for (const Violation& v : r.violations)
        if (v.form == QLatin1String("QDialog Frm_Planted")) planted << v.control + QStringLiteral(" | ") + kindName(v.kind);
    EXPECT_TRUE(planted.contains(QStringLiteral("GroupBox1 | text cut"))) << planted.join(u'\n').toStdString();
    EXPECT_TRUE(planted.contains(QStringLiteral("Button1 | overlap")) || planted.contains(QStringLiteral("Button2 | overlap")))
        << planted.join(u'\n').toStdString();
    EXPECT_TRUE(r.unlooked.isEmpty()) << r.unlooked.join(u'\n').toStdString();
}

TEST(LayoutSweep, AMessageIsMeasuredAsAFormIs) {
    // A button that answers with a message whose text (a pasted 300-digit number) runs off a
    // box that shows it as one line, and one through the programs' message dialog.
    struct Case {
        const char* name;
        bool programsDialog;
        bool cut;
    };
    const QString digits = QString(300, u'9');
    for (const Case& c : {Case{"a plain message box", false, true}, Case{"the programs' message dialog", true, false}}) {
        auto f = form();
        auto* b = new QPushButton(QStringLiteral("Check"), f.get());
        b->setObjectName(QStringLiteral("Button1"));
        b->setGeometry(10, 10, 80, 24);
        QObject::connect(b, &QPushButton::clicked, f.get(), [&, w = f.get()] {
            const QString text = digits + QStringLiteral(" Pa is more than the fan gives.");
            if (c.programsDialog) {
                kv::ui::messageDlg(w, text);
                return;
            }
            QMessageBox box(w);
            box.setText(text);
            box.exec();
        });
        Target t;
        t.key = QStringLiteral("TEST");
        const SweepResult r = sweepWindow(f.get(), t);
        EXPECT_TRUE(r.problems.isEmpty()) << c.name << ": " << r.problems.join(u'\n').toStdString();
        ASSERT_EQ(r.messages.size(), 1) << c.name;
        EXPECT_TRUE(r.states.contains(QStringLiteral("QMessageBox"))) << c.name << ": " << r.states.join(QStringLiteral(", ")).toStdString();
        int cut = 0;
        for (const Violation& v : r.violations)
            if (v.form == QLatin1String("QMessageBox") && v.control == QLatin1String("qt_msgbox_label") && v.kind == Kind::TextCut) ++cut;
        EXPECT_EQ(cut, c.cut ? 1 : 0) << c.name << "\n" << reportLines(r, QStringLiteral("x")).join(u'\n').toStdString();
        EXPECT_TRUE(r.unlooked.isEmpty()) << c.name << ": " << r.unlooked.join(u'\n').toStdString();
    }
}

// A few texts of the text tables in the four languages: the language rule's own world.
const kvlanguage::PrintedLanguage& sampleLanguages() {
    static const kvlanguage::PrintedLanguage rule = kvlanguage::PrintedLanguage::ofTexts({
        {QStringLiteral("txt0097"), {QStringLiteral("Options"), QStringLiteral("Options"), QStringLiteral("Opties"), QStringLiteral("Optionen")}},
        {QStringLiteral("txt0372"), {QStringLiteral("Cancel"), QStringLiteral("Annuler"), QStringLiteral("Annuleren"), QStringLiteral("Abbrechen")}},
        {QStringLiteral("txt0420"),
         {QStringLiteral("&Drawing list"), QStringLiteral("&Liste des plans"), QStringLiteral("&Tekeningenlijst"), QStringLiteral("&Zeichnungsliste")}},
        {QStringLiteral("txt0153"), {QStringLiteral("Fluid type"), QStringLiteral("Type de fluide"), QStringLiteral("Soort vloeistof"), QStringLiteral("Flüssigkeitsart")}},
        {QStringLiteral("txt0388"), {QStringLiteral("Next"), QStringLiteral("Suivant"), QStringLiteral("Volgende"), QStringLiteral("Weiter")}},
    });
    return rule;
}

TEST(LayoutRules, TextsTheUserReadsInAnotherLanguageAreListed) {
    // A French form: its caption, labels, buttons, group captions, hints, tabs and grid headings
    // are the user's to read; what a field or a cell holds is data. A text laid down to stand in
    // every language is passed over, and so are names and codes.
    auto f = form();
    f->setWindowTitle(QStringLiteral("Options list"));
    label(f.get(), "Label1", QStringLiteral("Type de fluide"), QRect(10, 10, 150, 16));
    // Laid down for the tabs only: the same text on a label is found.
    label(f.get(), "Label4", QStringLiteral("Fluid type"), QRect(10, 170, 150, 16));
    label(f.get(), "Label2", QStringLiteral("VENTRA ZDV 08"), QRect(10, 30, 150, 16));
    label(f.get(), "Label3", QStringLiteral("Détail singularité"), QRect(10, 50, 150, 16))->setToolTip(QStringLiteral("Drawing list"));
    auto* next = new QPushButton(QStringLiteral("&Next"), f.get());
    next->setObjectName(QStringLiteral("Button1"));
    next->setGeometry(10, 70, 80, 24);
    auto* cancel = new QPushButton(QStringLiteral("Annuler"), f.get());
    cancel->setObjectName(QStringLiteral("Button2"));
    cancel->setGeometry(100, 70, 80, 24);
    auto* g = new QGroupBox(QStringLiteral("Options"), f.get());
    g->setObjectName(QStringLiteral("GroupBox1"));
    g->setGeometry(10, 100, 180, 40);
    auto* tabs = new QTabWidget(f.get());
    tabs->setObjectName(QStringLiteral("PageControl1"));
    tabs->setGeometry(200, 10, 190, 80);
    tabs->addTab(new QWidget, QStringLiteral("Liste des plans"));
    tabs->addTab(new QWidget, QStringLiteral("Fluid type"));
    auto* grid = new QTableWidget(1, 2, f.get());
    grid->setObjectName(QStringLiteral("StringGrid1"));
    grid->setGeometry(200, 100, 190, 80);
    grid->setHorizontalHeaderLabels({QStringLiteral("Suivant"), QStringLiteral("Next")});
    grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Drawing list")));
    auto* edit = new QLineEdit(QStringLiteral("Fluid type"), f.get());
    edit->setObjectName(QStringLiteral("Edit1"));
    edit->setGeometry(10, 150, 120, 20);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    const auto rule = [](const QString& t) { return sampleLanguages().foreignOnForm(2, t); };
    QStringList found;
    const std::vector<FixedText> fixed{{QStringLiteral("Détail singularité"), QString()},
                                       {QStringLiteral("Fluid …"), QStringLiteral("PageControl1 tab")}};
    for (const Violation& v : languageFindings(f.get(), rule, fixed)) {
        EXPECT_EQ(v.kind, Kind::Language);
        found << v.control + QStringLiteral(" | ") + v.detail.left(v.detail.indexOf(QLatin1String("\":")) + 1);
    }
    found.sort();
    EXPECT_EQ(found, QStringList({QStringLiteral("Button1 | \"Next\""), QStringLiteral("Label3 hint | \"Drawing list\""), QStringLiteral("Label4 | \"Fluid type\""),
                                  QStringLiteral("StringGrid1 heading 1 | \"Next\""), QStringLiteral("caption | \"Options list\"")}))
        << found.join(u'\n').toStdString();
    // The same form in English: the French texts are found, the English ones are not.
    QStringList english;
    for (const Violation& v : languageFindings(f.get(), [](const QString& t) { return sampleLanguages().foreignOnForm(1, t); }))
        english << v.control;
    english.sort();
    EXPECT_EQ(english, QStringList({QStringLiteral("Button2"), QStringLiteral("Label1"), QStringLiteral("PageControl1 tab 0"),
                                    QStringLiteral("StringGrid1 heading 0")}))
        << english.join(u'\n').toStdString();
}

TEST(LayoutSweep, ADialogInAnotherLanguageThatTheSweepOpensIsListed) {
    // A button opens a dialog of Qt's own buttons (OK, Cancel) and an English caption; the sweep
    // of a French program looks at it as at any form and lists its English texts.
    auto f = form();
    f->setWindowTitle(QStringLiteral("Options"));
    auto* b = new QPushButton(QStringLiteral("Suivant"), f.get());
    b->setObjectName(QStringLiteral("Button1"));
    b->setGeometry(10, 10, 80, 24);
    QObject::connect(b, &QPushButton::clicked, f.get(), [w = f.get()] {
        QDialog d(w);
        d.setObjectName(QStringLiteral("Frm_Choice"));
        d.setWindowTitle(QStringLiteral("Drawing list"));
        d.resize(240, 100);
        auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
        box->setGeometry(10, 50, 220, 30);
        QObject::connect(box, &QDialogButtonBox::rejected, &d, &QDialog::reject);
        QObject::connect(box, &QDialogButtonBox::accepted, &d, &QDialog::accept);
        d.exec();
    });
    Target t;
    t.key = QStringLiteral("TEST");
    const SweepResult r = sweepWindow(f.get(), t, [](const QString& text) { return sampleLanguages().foreignOnForm(2, text); });
    EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join(u'\n').toStdString();
    QStringList found;
    for (const Violation& v : r.violations)
        if (v.kind == Kind::Language) found << v.form + QStringLiteral(" | ") + v.detail.left(v.detail.indexOf(QLatin1String("\":")) + 1);
    found.sort();
    EXPECT_EQ(found, QStringList({QStringLiteral("QDialog Frm_Choice | \"Cancel\""), QStringLiteral("QDialog Frm_Choice | \"Drawing list\"")}))
        << reportLines(r, QStringLiteral("French")).join(u'\n').toStdString();
}

TEST(LayoutSweep, AWindowTheRunShowsAndNoRuleLooksAtIsAFinding) {
    // A button that shows a window of its own and takes it down before the sweep can look
    // (a progress window, say), and one that shows a form modally (looked at and swept).
    auto f = form();
    auto* flash = new QPushButton(QStringLiteral("Flash"), f.get());
    flash->setObjectName(QStringLiteral("Button1"));
    flash->setGeometry(10, 10, 80, 24);
    QObject::connect(flash, &QPushButton::clicked, f.get(), [w = f.get()] {
        QWidget busy(w, Qt::Window);
        busy.setObjectName(QStringLiteral("Frm_Busy"));
        busy.resize(120, 40);
        busy.show();
        QApplication::processEvents();
        busy.hide();
    });
    auto* open = new QPushButton(QStringLiteral("Open"), f.get());
    open->setObjectName(QStringLiteral("Button2"));
    open->setGeometry(100, 10, 80, 24);
    QObject::connect(open, &QPushButton::clicked, f.get(), [w = f.get()] {
        QDialog d(w);
        d.setObjectName(QStringLiteral("Frm_Shown"));
        d.resize(200, 100);
        kv::ui::styleForm(&d);
        d.exec();
    });
    Target t;
    t.key = QStringLiteral("TEST");
    const SweepResult r = sweepWindow(f.get(), t);
    EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join(u'\n').toStdString();
    EXPECT_EQ(r.unlooked, QStringList{QStringLiteral("QWidget Frm_Busy | QWidget TFrm_Test | Button1")});
    EXPECT_EQ(unlookedFailures(r),
              QStringList{QStringLiteral("the window QWidget Frm_Busy came up (QWidget TFrm_Test | Button1) and no rule looked at it")});
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kv::ui::registerFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
