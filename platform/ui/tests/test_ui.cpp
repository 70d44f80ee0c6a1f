#include "KvControls.h"
#include "KvDimension.h"
#include "KvUi.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv::ui;

TEST(Ui, RadioGroupItemIndexRunsChangeThenClick) {
    RadioGroup g;
    g.setItems({"m³/h", "l/s"});
    QStringList calls;
    g.OnChange = [&](QObject* s) { calls << (s == &g ? "change" : "?"); };
    g.OnClick = [&](QObject* s) { calls << (s == &g ? "click" : "?"); };
    g.setItemIndex(1);
    EXPECT_EQ(calls, (QStringList{"change", "click"}));
    EXPECT_TRUE(g.item(1)->isChecked());
    calls.clear();
    g.setItemIndex(1); // the same item: nothing runs
    g.item(1)->click();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(g.item(1)->isChecked());
    g.item(0)->click();
    EXPECT_EQ(g.itemIndex(), 0);
    EXPECT_EQ(calls, (QStringList{"change", "click"}));
    calls.clear();
    g.setItemIndex(7); // out of range: none
    EXPECT_EQ(g.itemIndex(), -1);
    EXPECT_FALSE(g.item(0)->isChecked());
}

TEST(Ui, RadioGroupItemsInColumnsEnabledAndVisiblePerItem) {
    RadioGroup g("wwRadioGroupBAC", "Application", {"a", "b", "c", "d", "e"}, 2, nullptr);
    g.show();
    QApplication::processEvents();
    EXPECT_EQ(g.objectName(), "wwRadioGroupBAC");
    EXPECT_EQ(g.title(), "Application");
    EXPECT_EQ(g.count(), 5);
    EXPECT_EQ(g.button(3)->objectName(), "wwRadioGroupBAC_3");
    EXPECT_EQ(g.button(1)->y(), g.button(0)->y()); // two columns
    EXPECT_GT(g.button(2)->y(), g.button(0)->y());
    QStringList calls;
    g.OnClick = [&](QObject*) { calls << QString::number(g.itemIndex()); };
    // A disabled or hidden item refuses the user's click; code may still select it.
    g.setItemEnabled(0, false);
    g.setItemVisible(4, false);
    EXPECT_FALSE(g.isItemEnabled(0));
    EXPECT_FALSE(g.isItemVisible(4));
    EXPECT_TRUE(g.isItemVisible(3));
    g.clickItem(0);
    g.button(4)->click();
    g.clickItem(4);
    EXPECT_EQ(g.itemIndex(), -1);
    EXPECT_FALSE(g.button(0)->isChecked());
    EXPECT_FALSE(g.button(4)->isChecked());
    EXPECT_TRUE(calls.isEmpty());
    g.setItemIndex(4);
    EXPECT_EQ(calls, QStringList{"4"});
    g.setItemVisible(4, true);
    g.clickItem(2);
    EXPECT_EQ(calls, (QStringList{"4", "2"}));
    g.setEnabled(false); // a disabled group refuses every click
    g.clickItem(3);
    EXPECT_EQ(g.itemIndex(), 2);
    g.setItemText(2, "C");
    EXPECT_EQ(g.itemText(2), "C");
    // New items: none selected.
    g.setItems({"x", "y"});
    EXPECT_EQ(g.itemIndex(), -1);
    EXPECT_EQ(g.count(), 2);
}

TEST(Ui, RadioGroupDrawsItsLineThroughTheCaptionAndShowsEveryItemWholeBelowIt) {
    registerFonts();
    struct Case {
        int width, height, columns;
        QStringList items;
    };
    // As the forms place them: the height of a group may leave less than a radio circle per row
    // by the share of the height (42 for two rows), or plenty.
    const Case cases[] = {{185, 42, 1, {"T3/TB2", "T2/TB2"}},
                          {185, 32, 2, {"T3/TB2", "T2/TB2"}},
                          {90, 75, 1, {"Standard", "Slip Clamps", "Metu frame"}},
                          {185, 110, 2, {"SC", "MS/SC", "CT/SC", "CT/MS/SC", "ER", "AU", "AU/CT", "None"}}};
    for (const Case& c : cases) {
        QWidget form;
        styleForm(&form);
        auto* g = new RadioGroup("wwRadioGroupT2TB2", " Thermal insulation class ", c.items, c.columns, &form);
        g->setGeometry(0, 0, c.width, c.height);
        form.resize(c.width, c.height);
        form.show();
        QApplication::processEvents();
        const QFontMetrics fm(g->font());
        const QRect caption = g->captionRect();
        const QRect frame = g->frameRect();
        const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height);
        EXPECT_EQ(caption, QRect(8, 0, fm.horizontalAdvance(g->title()), fm.height())) << what;
        EXPECT_EQ(frame.top(), fm.height() / 2) << what;
        const int circle = g->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, g->button(0));
        for (int i = 0; i < g->count(); ++i) {
            const QRect r = g->button(i)->geometry();
            EXPECT_GT(r.top(), caption.bottom()) << what << " item " << i;
            EXPECT_LE(r.bottom(), frame.bottom() - 2) << what << " item " << i; // inside the two-pixel line
            EXPECT_GE(r.height(), circle) << what << " item " << i;
        }
        // The group's own painting (no items): the line on both sides of the caption, none
        // under the caption's leading blank.
        QImage shot(g->size(), QImage::Format_ARGB32);
        g->render(&shot, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const QRgb ground = shot.pixel(c.width / 2, c.height / 2);
        EXPECT_NE(shot.pixel(4, frame.top()), ground) << what;
        EXPECT_NE(shot.pixel(c.width - 4, frame.top()), ground) << what;
        EXPECT_EQ(shot.pixel(caption.left() + 1, frame.top()), ground) << what;
    }
}

// A dimension caption drawn turned reads from the foot up in the screen's small face, every
// glyph whole: its ink runs along the label's height, as wide as the level text is high, and
// level the same text runs across it.
TEST(Ui, ATurnedDimensionCaptionDrawsItsTextWholeAlongItsHeight) {
    registerFonts();
    auto inkOf = [](QWidget& w) {
        const QImage img = w.grab().toImage();
        QRect ink;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
        return ink;
    };
    QWidget page;
    page.resize(200, 200);
    DimensionCaption c(&page);
    c.setFont(smallFonts(9));
    c.setText(QStringLiteral("860 mm"));
    const QFontMetrics fm(c.font());
    const int length = fm.horizontalAdvance(c.text());
    c.setGeometry(20, 20, fm.height(), length + 20);
    c.setTurned(true);
    page.show();
    const QRect turned = inkOf(c);
    // The glyphs' height (digits and "mm": at least 5 pixels of the face's 9) across, the
    // text's length along.
    EXPECT_GE(turned.width(), 5) << turned.width() << " x " << turned.height();
    EXPECT_GE(turned.height(), length - 4);
    EXPECT_TRUE(c.rect().contains(turned));
    EXPECT_TRUE(c.textRect().adjusted(-1, -1, 1, 1).contains(turned));
    // Centred along the height.
    EXPECT_LE(std::abs(turned.center().y() - c.height() / 2), 2);
    c.setTurned(false);
    c.setGeometry(20, 20, length + 20, fm.height());
    const QRect level = inkOf(c);
    EXPECT_GE(level.width(), length - 4);
    EXPECT_LE(level.height(), fm.height());
}

TEST(Ui, KeyFilterDropsCharactersOutsideTheSet) {
    QLineEdit e;
    KeyFilter::install(&e, "0123456789,");
    e.show();
    QTest::keyClicks(&e, "1a2.,5");
    for (QString ch : {QString("é"), QString("€"), QString("٣")}) { // accented, above 255, a foreign digit
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, ch);
        QApplication::sendEvent(&e, &press);
    }
    EXPECT_EQ(e.text(), "12,5");
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(e.text(), "12,");
    QApplication::clipboard()->setText("x9");
    QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.text(), "12,x9"); // pasted text is not filtered
    e.setText("pasted 1.5");
    EXPECT_EQ(e.text(), "pasted 1.5");
}

TEST(Ui, PicturesAreServedBySvgOrPngOfTheSameName) {
    QTemporaryDir d;
    QFile svg(d.path() + "/logo.svg");
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='30' height='15'><rect width='30' height='15'/></svg>");
    svg.close();
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    img.save(d.path() + "/room.png");
    EXPECT_EQ(resolvePicture(d.path() + "/logo.bmp"), d.path() + "/logo.svg");
    EXPECT_EQ(resolvePicture(d.path() + "/room.wmf"), d.path() + "/room.png");
    EXPECT_EQ(loadPicture(d.path() + "/logo.bmp").size(), QSize(30, 15));
    EXPECT_EQ(loadPicture(d.path() + "/logo.bmp", QSize(300, 150)).size(), QSize(300, 150));
    EXPECT_EQ(loadPicture(d.path() + "/room.wmf").size(), QSize(8, 8));
    EXPECT_THROW(loadPicture(d.path() + "/missing.bmp"), std::runtime_error);
    QFile bad(d.path() + "/bad.png");
    bad.open(QIODevice::WriteOnly);
    bad.write("not a picture");
    bad.close();
    EXPECT_THROW(loadPicture(d.path() + "/bad.png"), std::runtime_error);
}

TEST(Ui, APictureControlCarriesTheFileItCouldNotShow) {
    QTemporaryDir d;
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    img.save(d.path() + "/room.png");
    QLabel l;
    EXPECT_FALSE(showPicture(&l, d.path() + "/Drawings/logoAbout.bmp"));
    EXPECT_TRUE(l.pixmap().isNull());
    EXPECT_EQ(l.property(MissingPictureProperty).toString(), d.path() + "/Drawings/logoAbout.bmp");
    EXPECT_TRUE(showPicture(&l, d.path() + "/room.wmf", QSize(16, 16)));
    EXPECT_EQ(l.pixmap().size(), QSize(16, 16));
    EXPECT_FALSE(l.property(MissingPictureProperty).isValid());
}

TEST(Ui, AControlOutOfSightStaysHiddenWhenCodeShowsIt) {
    QWidget form;
    form.resize(100, 100);
    auto* group = new RadioGroup(QStringLiteral("wwRadioGroupKitCA"), QString(), {"a", "b"}, 1, &form);
    group->setGeometry(150, 10, 80, 40); // beyond the client area
    outOfSight(group);
    form.show();
    group->show();
    EXPECT_FALSE(group->isVisible());
    group->setItemIndex(1); // it still holds its value
    EXPECT_EQ(group->itemIndex(), 1);
    EXPECT_EQ(group->geometry(), QRect(150, 10, 80, 40));
}

TEST(Ui, MessageDialogConvention) {
    QStringList seen;
    setDialogStyler([&](MsgDlgType t, QMessageBox& m) {
        if (t == MsgDlgType::Warning) m.setWindowTitle("styled");
    });
    setDialogRunner([&](QMessageBox& m) {
        seen << m.windowTitle() + "|" + m.text() + "|" + QString::number(m.buttons().size());
        return int(QMessageBox::Ok);
    });
    QWidget owner;
    owner.setGeometry(100, 100, 400, 300);
    EXPECT_EQ(messageDlg(&owner, "hello"), QMessageBox::Ok);
    messageDlg(&owner, "careful", MsgDlgType::Warning, QMessageBox::Yes | QMessageBox::No);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], "Program title|hello|1");
    EXPECT_EQ(seen[1], "styled|careful|2");
    setDialogRunner({});
    setDialogStyler({});
}

TEST(Ui, AMessageShowsItsWholeTextInsideItsBox) {
    // Texts as the programs answer with them: a typed 300-digit pressure quoted whole, a long
    // path without a blank, and an ordinary sentence (left as it is).
    struct Case {
        const char* name;
        QString text;
        bool unchanged;
    };
    const Case cases[] = {
        {"a 300-digit pressure", QString(300, u'9') + QStringLiteral(" Pa est supérieur à la pression disponible."), false},
        {"a long path", QStringLiteral("/home/user/") + QString(40, u'x') + QStringLiteral("/Datas/") + QString(60, u'y') + QStringLiteral(".pdf"), false},
        {"a sentence", QStringLiteral("The file could not be written: the folder is read-only."), true},
    };
    QWidget owner;
    owner.setGeometry(100, 100, 600, 400);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    for (const Case& c : cases) {
        QString shown, cut;
        QRect box, screen;
        QTimer::singleShot(0, &owner, [&] {
            auto* mb = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!mb) return;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(mb));
            auto* label = mb->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (label) {
                shown = label->text();
                // Each line of the label as it wraps there, within the label's width; every
                // line's height within the label's height.
                QTextLayout layout(label->text(), label->font());
                QTextOption o;
                o.setWrapMode(QTextOption::WordWrap);
                layout.setTextOption(o);
                layout.beginLayout();
                double height = 0;
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    line.setLineWidth(label->contentsRect().width());
                    if (line.naturalTextWidth() > label->contentsRect().width() + 0.5)
                        cut += QStringLiteral("a line %1 wide in %2; ").arg(line.naturalTextWidth()).arg(label->contentsRect().width());
                    height += line.height();
                }
                layout.endLayout();
                if (height > label->contentsRect().height() + 0.5)
                    cut += QStringLiteral("%1 high in %2; ").arg(height).arg(label->contentsRect().height());
                if (!mb->rect().contains(QRect(label->mapTo(mb, QPoint(0, 0)), label->size()))) cut += QStringLiteral("the label beyond its box; ");
            }
            box = mb->frameGeometry();
            screen = mb->screen()->availableGeometry();
            mb->accept();
        });
        messageDlg(&owner, c.text);
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(cut.isEmpty()) << cut.toStdString();
        // Nothing of the text lost or added but the places it may break.
        EXPECT_EQ(QString(shown).remove(QChar(0x200B)), c.text);
        EXPECT_EQ(shown == c.text, c.unchanged);
        EXPECT_LE(box.width(), screen.width());
    }
}

// A panel with a picture and a speed button on it, as the start forms have them: a move over
// either runs that control's handler and not the panel's; a move over the bare panel runs
// the panel's.
TEST(Ui, AMoveOverAPictureIsThePicturesNotThePanels) {
    Panel panel;
    panel.setGeometry(50, 50, 400, 300);
    auto* picture = new Image("Image1", &panel);
    picture->setGeometry(20, 20, 100, 80);
    auto* button = new SpeedButton(&panel);
    button->setGeometry(200, 20, 100, 40);
    QStringList seen;
    QObject::connect(&panel, &Panel::mouseMoved, [&] { seen << "panel"; });
    QObject::connect(button, &SpeedButton::mouseMoved, [&] { seen << "button"; });
    picture->OnMouseMove = [&](int x, int y) { seen << QString("picture %1,%2").arg(x).arg(y); };
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QTest::mouseMove(&panel, {5, 250});
    QTest::mouseMove(&panel, {30, 30}); // over the picture at (10, 10)
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.first(), "panel");
    EXPECT_EQ(seen.last(), "picture 10,10");
    EXPECT_EQ(seen.count("panel"), 1) << seen.join(", ").toStdString();
    seen.clear();
    QTest::mouseMove(&panel, {250, 40}); // over the button
    EXPECT_FALSE(seen.isEmpty());
    EXPECT_FALSE(seen.contains("panel")) << seen.join(", ").toStdString();
    seen.clear();
    QTest::mouseMove(&panel, {350, 250});
    EXPECT_EQ(seen, QStringList{"panel"});
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Program title");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
