// KOIL's coil form on the assembled run tree, by real input: Return on the calculate button
// calculates once; Return on the calculation's message closes the message and calculates
// nothing more.
#include <FanMenus.h>

#include <KoilProfile.h>
#include <KoilQuotation.h>
#include <Src_Language.h>
#include <Src_detail_Batteries.h>

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kvsuite;
using fanwalk::named;

namespace {

kv::ProgramProfile program() {
    kv::ProgramProfile profile = kv::koilProfile();
    koil::Seams().openQuotation = koil::OpenKoilQuotation;
    profile.createMainForm = [](kv::TDM1& dm) -> QWidget* { return koil::CreateMainForm(dm); };
    profile.openTranslationEditor = [](kv::TDM1& dm, QWidget* owner) { kv::openTranslationEditor(dm, owner); };
    return profile;
}

// Message boxes shown while it lives; every one after the first closed again at once (a loop
// of messages would otherwise hold the walk).
class Messages : public QObject {
public:
    Messages() { qApp->installEventFilter(this); }
    ~Messages() override { qApp->removeEventFilter(this); }
    int shown = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* box = qobject_cast<QMessageBox*>(o);
        if (e->type() == QEvent::Show && box && box->isWindow() && ++shown > 1)
            QTimer::singleShot(0, box, [box] { box->reject(); });
        return false;
    }
};

// A key as the display delivers it: the press to the widget with the focus, the release, as
// soon as the key comes up, to the window that has the input focus then. When the press closed
// a message, that is the form below (the display reverts the focus to it at once), and the
// release reaches the form's focus widget before the message's loop has returned.
void keyAsTyped(QWidget* window, Qt::Key k) {
    QWidget* down = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyPress(down, k);
    QWidget* up = QApplication::focusWidget();
    if (!up || !up->isVisible()) up = topWindow() ? (topWindow()->focusWidget() ? topWindow()->focusWidget() : topWindow()) : nullptr;
    if (up) QTest::keyRelease(up, k);
}

} // namespace

// A cooling duty with water warmer than the air: the calculation says why it cannot rate the
// coil. Return on the calculate button shows that message once; Return closes it and the form
// is on top again with its inputs.
TEST(KoilMends, ReturnOnTheCalculationsMessageClosesItAndCalculatesNoMore) {
    ProgramSession s(QStringLiteral("KOIL"), program());
    auto* form = dynamic_cast<koil::TFrm_detail_batteries*>(s.mainForm());
    ASSERT_NE(form, nullptr);
    Messages messages;
    QString text;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        w.step(QStringLiteral("the cooling duty chosen"));
        auto* duty = named<kv::ui::RadioGroup>(w, form, QStringLiteral("wwRadioGroup1"));
        if (duty) tick(w, duty->button(1));
        w.step(QStringLiteral("a catalogue coil chosen"));
        choose(w, named<QComboBox>(w, form, QStringLiteral("JvDBLookupCombo1")), QStringLiteral("YC 7-2"));
        w.step(QStringLiteral("air at 30 °C, water at 40/45 °C"));
        const std::pair<const char*, const char*> inputs[] = {
            {"Edit32", "3600"}, {"Edit33", "0"}, {"Edit4", "30"}, {"Edit5", "50"}, {"Edit6", "40"}, {"Edit7", "45"}};
        for (const auto& [name, value] : inputs) typeInto(w, named<QLineEdit>(w, form, QString::fromLatin1(name)), QString::fromLatin1(value));
        auto* calc = named<QPushButton>(w, form, QStringLiteral("BitBtn2"));
        if (!calc || !calc->isEnabled()) return w.fail(QStringLiteral("the calculate button is not offered"));
        w.step(QStringLiteral("the calculate button given the focus"));
        calc->setFocus(Qt::TabFocusReason);
        whenModal<QMessageBox>(w, QStringLiteral("the calculation's message closed with Return"), [&](QMessageBox* box) {
            text = box->text();
            keyAsTyped(box, Qt::Key_Return);
        });
        w.step(QStringLiteral("Return on the calculate button"));
        keyAsTyped(form, Qt::Key_Return);
        w.step(QStringLiteral("back on the coil form"));
        if (topWindow() != form) w.fail(QStringLiteral("the coil form is not on top"));
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(messages.shown, 1) << text.toStdString();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
