// The layout rules on small forms: each kind of fault found where it is, and a form that
// shows everything it holds passes.
#include "LayoutRules.h"

#include <KvControls.h>
#include <KvUi.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QHeaderView>
#include <QtTest/QTest>
#include <gtest/gtest.h>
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

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kv::ui::registerFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
