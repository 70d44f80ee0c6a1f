// The catalogue configuration forms on the assembled run tree close only through their close
// handler: Escape and the close box are refused while the coil page is in front, and when the
// form does close, by Escape too, it stores the choices that the next opening after "Back"
// restores.
#include "FormsWalk.h"

#include <CataloguePrograms.h>

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace kvsuite;
using namespace kvsuite::forms;
using catwalk::CatalogueProgram;

namespace {

// Returns -2 when the form has no such group. No caller expects that number, so a missing group
// fails the comparison in expectHand just as a wrong item does.
int handOf(QWidget* f) {
    auto* g = f->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroupRL"));
    return g ? g->itemIndex() : -2;
}

// The failure is recorded on the walk but does not end the step, so the caller goes on to choose
// or click on the same form.
void expectHand(Walk& w, QWidget* f, int hand) {
    if (handOf(f) != hand) w.fail(QStringLiteral("the hand opens on item %1, not the stored item %2").arg(handOf(f)).arg(hand));
}

} // namespace

class CatalogueClose : public ::testing::TestWithParam<CatalogueProgram> {};

// Three openings in one session pass the stored hand along. The first chooses item 1 and leaves by
// Back, the second must open on 1, chooses 0 and leaves by Escape, and the third must open on 0.
// Because the second changes the value, a 1 left over from Back cannot pass for a choice stored by
// Escape.
TEST_P(CatalogueClose, EscapeAndCloseBoxRunTheCloseHandlerAndItsRefusals) {
    const CatalogueProgram& p = GetParam();
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    QWidget* start = s.mainForm();
    const auto r = runInApplicationLoop([&](Walk& w) {
        catwalk::openSizeFromChart(w, start, p.size, [&](QDialog* f) {
            w.step("the left hand");
            catwalk::chooseItem(w, f, QStringLiteral("wwRadioGroupRL"), 1);
            w.step("the coil page in front");
            tick(w, child<QAbstractButton>(w, f, "wwCheckBox1"));
            // Looked up before the refusals are tried, because this button also serves as the
            // probe: while it can be reached, the coil page is in front.
            QWidget* ok = child(w, f, "BitBtnBA");
            w.step("Escape with the coil page in front");
            key(w, f, Qt::Key_Escape);
            // The later steps work on controls of this form, so the walk returns as soon as the
            // form has gone.
            if (!f->isVisible()) {
                w.fail(QStringLiteral("Escape closed the form with its coil page in front"));
                return;
            }
            if (!reachable(w, ok)) w.fail(QStringLiteral("the coil page is no longer in front"));
            w.step("the close box with the coil page in front");
            closeBox(w, f);
            if (!f->isVisible()) {
                w.fail(QStringLiteral("the close box closed the form with its coil page in front"));
                return;
            }
            w.step("the coil page's OK");
            click(w, ok);
            w.step("the coil section unticked");
            auto* coil = child<QAbstractButton>(w, f, "wwCheckBox1");
            // The same call that ticked the box earlier now has to clear it, and the check below
            // confirms the change.
            tick(w, coil);
            if (coil && coil->isChecked()) w.fail(QStringLiteral("the coil section box stays ticked"));
            w.step("Back");
            click(w, child(w, f, "BitBtnWithColor3"));
        });
        catwalk::openSizeFromChart(w, start, p.size, [&](QDialog* f) {
            w.step("the stored hand, then the right hand and Escape");
            expectHand(w, f, 1);
            catwalk::chooseItem(w, f, QStringLiteral("wwRadioGroupRL"), 0);
            key(w, f, Qt::Key_Escape);
        });
        catwalk::openSizeFromChart(w, start, p.size, [&](QDialog* f) {
            w.step("the hand stored when Escape closed the form");
            expectHand(w, f, 0);
            click(w, child(w, f, "BitBtnWithColor3"));
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
}

// VENTRA KM VARD's "New" closes the configuration form for a new selection; the company
// form is the company button's.
TEST(CatalogueClose, VentraKmVardNewClosesTheConfigurationForm) {
    // Points into the collection that cataloguePrograms() gives, so that collection must outlive
    // the loop. It stays null when no key matches, which the assertion catches before the first
    // use.
    const CatalogueProgram* p = nullptr;
    for (const CatalogueProgram& c : catwalk::cataloguePrograms())
        if (QLatin1String(c.key) == QLatin1String("VENTRAKMVARD")) p = &c;
    ASSERT_NE(p, nullptr);
    ProgramSession s(QString::fromLatin1(p->key), p->profile());
    ASSERT_NE(s.mainForm(), nullptr);
    QWidget* start = s.mainForm();
    bool company = false;
    auto newOpened = std::make_shared<bool>(false);
    const auto r = runInApplicationLoop([&](Walk& w) {
        catwalk::openSizeFromChart(w, start, p->size, [&](QDialog* f) {
            // Registered before the click, since the form is handled while the click is still
            // being processed; the flag is read right after it.
            onForm(w, "the company form closed with its button", "Frm_Company", [&](QWidget* c) {
                company = true;
                click(w, child(w, c, "BitBtnWithColor2"));
            });
            w.step("the company button");
            click(w, child(w, f, "Menu3"));
            if (!company) w.fail(QStringLiteral("the company button opened no company form"));
            w.step("New");
            // Should New open the company form, it is noted and closed, and the walk goes on.
            QTimer::singleShot(500, f, [newOpened] {
                QWidget* c = QApplication::activeModalWidget();
                if (c && c->objectName() == QLatin1String("Frm_Company")) {
                    *newOpened = true;
                    // The object name is the only check before this cast, so whatever carries that
                    // name must be a QDialog.
                    static_cast<QDialog*>(c)->reject();
                }
            });
            click(w, child(w, f, "Menu1"));
        });
        w.step("back on the start form");
        if (topWindow() != start) w.fail(QStringLiteral("the start form is not on top"));
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_FALSE(*newOpened) << "New opened the company form";
}

// The parameters are filtered by key from the full catalogue list, while the case names come from
// the name field, which must be unique and hold only characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Catalogues, CatalogueClose,
                         ::testing::ValuesIn([] {
                             std::vector<CatalogueProgram> out;
                             for (const CatalogueProgram& p : catwalk::cataloguePrograms())
                                 if (QLatin1String(p.key) == QLatin1String("VENTRAZDV") ||
                                     QLatin1String(p.key) == QLatin1String("VENTRADVVARD"))
                                     out.push_back(p);
                             return out;
                         }()),
                         [](const auto& info) { return std::string(info.param.name); });

int main(int argc, char** argv) { return suiteMain(argc, argv); }
