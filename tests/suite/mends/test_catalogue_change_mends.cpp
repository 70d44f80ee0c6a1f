// A change made after configuring a catalogue unit, on the assembled run tree by real input:
// another language chosen on the configuration form, the hand or the heating changed after the
// options were typed, another size after "New selection". The quotation printed after it, its
// PDF and both CSV lists, is line for line the one a program started anew in the final
// language prints after the same final choices, the option quantities typed included.
#include "ChangeMends.h"

#include <CataloguePrograms.h>
#include <CatalogueWalk.h>

#include <KvControls.h>
#include <QuotationFormBase.h>

#include <QImage>
#include <QLabel>
#include <map>

#include <gtest/gtest.h>

using namespace changes;
using catwalk::CatalogueProgram;

namespace {

// A button the user sees: on screen and not covered by another control at its centre.
bool inFront(QWidget* b) {
    if (!b || !b->isVisible()) return false;
    QWidget* top = b->window();
    QWidget* at = top->childAt(b->mapTo(top, b->rect().center()));
    return at && (at == b || b->isAncestorOf(at));
}

// ---------------------------------------------------------------------------------------------
// The catalogues

// What is changed after the options were typed, and what the walk then prints.
enum class Change { Language, Hand, Heating };
const char* nameOf(Change c) {
    switch (c) {
    case Change::Language: return "Language";
    case Change::Hand: return "Hand";
    case Change::Heating: return "Heating";
    }
    return "";
}

struct CatalogueCase {
    CatalogueProgram program;
    Change change;
};
void PrintTo(const CatalogueCase& c, std::ostream* os) { *os << c.program.key << '/' << nameOf(c.change); }

// The quotation button: the options form must not come again (its quantities were typed); the
// quotation written, and the screen's price lines noted (with the coil section's while ticked).
// The options as the options form showed them, but for an option whose base tick follows the
// unit's choices (catwalk::optionBaseByUnit) and that the walk gave no quantity (typeOption's
// 2): as the unit now takes it.
Quotation printCatalogue(Walk& w, ProgramSession& s, QDialog* form, const QString& name, const QVector<ShownArticle>& options,
                         const char* key) {
    Quotation q;
    q.pdf = s.outDir() + u'/' + name + QStringLiteral(".pdf");
    QVector<ShownArticle> again;
    expectOptionsThenQuotation(w, QStringLiteral("quotation button"), Way::Button, q, again);
    w.step(QStringLiteral("the quotation button"));
    click(w, button(form, "BitBtnWithColor1"));
    if (!again.isEmpty()) w.fail(QStringLiteral("the quotation button showed the options form again, filled anew"));
    auto* grid = form->findChild<QTableWidget*>(QStringLiteral("StringGridDetail"));
    QVector<ShownArticle> left = again.isEmpty() ? options : again;
    for (ShownArticle& a : left)
        if (a.quantity != 2)
            if (const std::optional<bool> base = catwalk::optionBaseByUnit(QString::fromLatin1(key), a.code, form))
                a.kind = *base ? ShownArticle::Kind::Base : ShownArticle::Kind::Apart;
    q.shown.articles = shownPriceLines(grid) + left;
    if (!q.shown.articles.isEmpty()) q.shown.designation = q.shown.articles.front().text;
    auto* box = form->findChild<QAbstractButton*>(QStringLiteral("wwCheckBox1"));
    auto* group = form->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroup9"));
    const bool coilChosen = (box && box->isChecked()) || (group && group->itemIndex() > 0);
    if (auto* coil = form->findChild<QTableWidget*>(QStringLiteral("StringGridBA")); coil && coilChosen)
        q.shown.articles += shownPriceLines(coil);
    return q;
}

// The quotation printed and read back against the screen, a copy kept with its lists (its path);
// then back to the start form.
QString printAndKeep(Walk& w, ProgramSession& s, QDialog* form, bool walked, const QVector<ShownArticle>& options,
                     const char* key) {
    const QString name = QString::fromLatin1(walked ? "walked" : "anew");
    const Quotation q = printCatalogue(w, s, form, name, options, key);
    expectDocumentShowsScreen(w, s.dm(), q);
    const QString kept = keepWithLists(q.pdf, name);
    w.step(QStringLiteral("back to the start form"));
    click(w, button(form, "BitBtnWithColor3"));
    return kept;
}

// The coil page brought to the front (by its box, or by the first external coil its group
// allows) and sent back by its button.
void coilSection(Walk& w, QDialog* form, catwalk::CoilPage how) {
    if (how == catwalk::CoilPage::CheckBox) {
        auto* box = form->findChild<QAbstractButton*>(QStringLiteral("wwCheckBox1"));
        if (!box) return w.fail(QStringLiteral("the form has no external coil box"));
        w.step(QStringLiteral("the external coil box ticked"));
        tick(w, box);
    } else {
        auto* g = form->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroup9"));
        if (!g) return w.fail(QStringLiteral("the form has no external coil group"));
        int item = 1;
        while (item < g->count() && !g->isItemEnabled(item)) ++item;
        catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroup9"), item);
    }
    for (const char* n : {"BitBtnBA", "BitBtnWithColor4"})
        if (auto* back = form->findChild<QAbstractButton*>(QString::fromLatin1(n)); inFront(back)) {
            w.step(QStringLiteral("the coil page's button"));
            click(w, back);
            return;
        }
    w.fail(QStringLiteral("the coil page did not come to the front"));
}

// One road on a catalogue's configuration form. `walked`: the change comes after the options
// were typed (another language twice, or the hand or heating from another item back to the
// final one); otherwise the final choices are made at once, in the language the program
// started in.
QString catalogueRoad(const CatalogueCase& c, bool walked) {
    const CatalogueProgram& p = c.program;
    ProgramSession s(QString::fromLatin1(p.key), p.profile(), startIn(walked || c.change != Change::Language ? kEnglish : kGerman));
    EXPECT_NE(s.mainForm(), nullptr);
    if (!s.mainForm()) return {};
    QString kept;
    const auto r = runInApplicationLoop([&](Walk& w) {
        NoMessage none(w);
        catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* form) {
            const QString changed = c.change == Change::Hand ? QStringLiteral("wwRadioGroupRL") : QStringLiteral("wwRadioGroup8");
            const bool changing = walked && c.change != Change::Language;
            for (const auto& [group, item] : p.choices) {
                // The group to change starts on another item.
                const int first = changing && group == changed ? (group == QLatin1String("wwRadioGroupRL") ? 1 - item : 0) : item;
                catwalk::chooseItem(w, form, group, first);
            }
            if (c.change == Change::Language && p.coil != catwalk::CoilPage::None) coilSection(w, form, p.coil);
            const QVector<ShownArticle> options = typeOption(w, form, QStringLiteral("2"));
            if (walked && c.change == Change::Language) {
                chooseLanguage(w, form, kFrench);
                chooseLanguage(w, form, kGerman);
            } else if (changing) {
                for (const auto& [group, item] : p.choices)
                    if (group == changed) catwalk::chooseItem(w, form, group, item);
            }
            kept = printAndKeep(w, s, form, walked, options, p.key);
        });
    });
    EXPECT_TRUE(r.ok()) << (walked ? "walked: " : "anew: ") << r.report();
    return kept;
}

class CatalogueChange : public ::testing::TestWithParam<CatalogueCase> {};

// Options typed, then the change; the quotation against the one of a program started anew that
// makes the final choices first.
TEST_P(CatalogueChange, QuotationAfterTheChangeIsThatOfAProgramStartedAnew) {
    const CatalogueCase& c = GetParam();
    const QString reference = catalogueRoad(c, false);
    const QString walked = catalogueRoad(c, true);
    expectWalkedAsAnew(walked, reference);
}

std::vector<CatalogueCase> catalogueCases() {
    std::vector<CatalogueCase> out;
    for (const CatalogueProgram& p : catwalk::cataloguePrograms())
        for (Change c : {Change::Language, Change::Hand, Change::Heating}) out.push_back({p, c});
    return out;
}

INSTANTIATE_TEST_SUITE_P(, CatalogueChange, ::testing::ValuesIn(catalogueCases()), [](const auto& info) {
    return std::string(info.param.program.name) + nameOf(info.param.change);
});


// ---------------------------------------------------------------------------------------------
// A new size

// The coil page's side items (left, right) and whether each is one the page offers.
struct Sides {
    int left = -1, right = -1;
    bool offered = true;
};
Sides sidesOf(QWidget* form) {
    Sides out;
    auto* l = form->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroupBAL"));
    auto* r = form->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroupBAR"));
    if (!l || !r) return out;
    out.left = l->itemIndex();
    out.right = r->itemIndex();
    out.offered = l->isItemEnabled(out.left) && r->isItemEnabled(out.right);
    return out;
}

// The coil page's own button when it is in front.
void coilPageBack(Walk& w, QWidget* form) {
    for (const char* n : {"BitBtnBA", "BitBtnWithColor4"})
        if (auto* back = form->findChild<QAbstractButton*>(QString::fromLatin1(n)); inFront(back)) {
            w.step(QStringLiteral("the coil page's button"));
            click(w, back);
            return;
        }
}

struct NewSizeCase {
    const char* name;
    const char* key;
    QString first, second; // the size configured first, the one chosen after "New selection"
    int left, right;       // the coil page's sides chosen on the first size (-1: as it opens)
    // The final sides the reference chooses on the second size after ticking its coil (-1: as
    // its page opens them).
    int finalLeft, finalRight;
};
void PrintTo(const NewSizeCase& c, std::ostream* os) { *os << c.name; }

// Walked: the first size with its coil section and sides, back to the start form, the second
// size, whose form restores the ticked coil; printed without opening its coil page (its page
// sent back when the form brings it to the front). Reference: the second size in a new program,
// its coil ticked, the final sides chosen.
QString newSizeRoad(const NewSizeCase& c, bool walked, Sides& opened) {
    const CatalogueProgram& p = catwalk::catalogueProgram(c.key);
    ProgramSession s(QString::fromLatin1(p.key), p.profile(), startIn(kEnglish));
    EXPECT_NE(s.mainForm(), nullptr);
    if (!s.mainForm()) return {};
    QString kept;
    const auto r = runInApplicationLoop([&](Walk& w) {
        NoMessage none(w);
        auto side = [&w](QWidget* form, const char* group, int item) {
            if (item >= 0) catwalk::chooseItem(w, form, QString::fromLatin1(group), item);
        };
        if (walked) {
            catwalk::openSizeFromChart(w, s.mainForm(), c.first, [&](QDialog* form) {
                w.step(QStringLiteral("the external coil box ticked"));
                tick(w, button(form, "wwCheckBox1"));
                side(form, "wwRadioGroupBAL", c.left);
                side(form, "wwRadioGroupBAR", c.right);
                coilPageBack(w, form);
                w.step(QStringLiteral("New selection"));
                click(w, button(form, "BitBtnWithColor3"));
            });
        }
        catwalk::openSizeFromChart(w, s.mainForm(), c.second, [&](QDialog* form) {
            if (walked) {
                opened = sidesOf(form);
                coilPageBack(w, form);
            } else {
                w.step(QStringLiteral("the external coil box ticked"));
                tick(w, button(form, "wwCheckBox1"));
                opened = sidesOf(form);
                side(form, "wwRadioGroupBAL", c.finalLeft);
                side(form, "wwRadioGroupBAR", c.finalRight);
                coilPageBack(w, form);
            }
            const QVector<ShownArticle> options = typeOption(w, form, QStringLiteral("2"));
            kept = printAndKeep(w, s, form, walked, options, p.key);
        });
    });
    EXPECT_TRUE(r.ok()) << (walked ? "walked: " : "anew: ") << r.report();
    return kept;
}

class NewSize : public ::testing::TestWithParam<NewSizeCase> {};

// The second size keeps none of what only the first allowed: its coil page shows no item it
// does not offer, and the quotation is that of a program that chose the second size at once.
TEST_P(NewSize, KeepsNothingTheNewSizeDoesNotAllow) {
    const NewSizeCase& c = GetParam();
    Sides anew, walkedSides;
    const QString reference = newSizeRoad(c, false, anew);
    const QString walked = newSizeRoad(c, true, walkedSides);
    EXPECT_TRUE(anew.offered);
    EXPECT_TRUE(walkedSides.offered) << "the coil page shows the sides " << walkedSides.left << "/" << walkedSides.right
                                     << ", which the size does not offer";
    expectWalkedAsAnew(walked, reference);
}

INSTANTIATE_TEST_SUITE_P(, NewSize,
                         ::testing::Values(
                             // Size 13 opens its sides on SC, which size 05 (ER only) does not offer.
                             NewSizeCase{"VentraKmVard13To05", "VENTRAKMVARD", QStringLiteral("13"), QStringLiteral("05"), -1, -1, -1, -1},
                             // Size 08's ER on the right is not offered on size 16; None on the left is.
                             NewSizeCase{"VentraKm08To16", "VENTRAKM", QStringLiteral("08"), QStringLiteral("16"), 0, 4, 0, -1},
                             // Size 12's MS on both sides is not offered on the small size 04 (None or ER).
                             NewSizeCase{"VentraZdv12To04", "VENTRAZDV", QStringLiteral("12"), QStringLiteral("04"), -1, -1, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Choices the form rules out

// The fan maker's group as the form holds it (item, and whether that item is offered).
QString fanMakerOf(QWidget* form) {
    auto* g = form->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroupFAN"));
    if (!g) return QStringLiteral("none");
    return QString::number(g->itemIndex()) + (g->isItemEnabled(g->itemIndex()) ? QString() : QStringLiteral(" (not offered)"));
}

// LUMERA DV MODA at the start's airflow of 1000 m³/h, which the first fans of size 05 do not
// reach. Walked: size 10 on the right hand, back by "New selection", size 05 (its form restores
// the right hand). Reference: size 05 in a new program, the right hand clicked. Both printed.
// A road in a new program of the catalogue `key`, started in English: `body` on its start form
// (returning the path of the quotation it kept); the path.
QString catalogueRoadIn(const char* key, bool walked, const std::function<QString(Walk&, ProgramSession&)>& body) {
    const CatalogueProgram& p = catwalk::catalogueProgram(key);
    ProgramSession s(QString::fromLatin1(p.key), p.profile(), startIn(kEnglish));
    EXPECT_NE(s.mainForm(), nullptr);
    if (!s.mainForm()) return {};
    QString kept;
    const auto r = runInApplicationLoop([&](Walk& w) {
        NoMessage none(w);
        kept = body(w, s);
    });
    EXPECT_TRUE(r.ok()) << (walked ? "walked: " : "anew: ") << r.report();
    return kept;
}

QString rightHandRoad(bool walked, QString& fanMaker) {
    return catalogueRoadIn("LUMERADVMODA", walked, [&](Walk& w, ProgramSession& s) {
        QString kept;
        if (walked)
            catwalk::openSizeFromChart(w, s.mainForm(), QStringLiteral("10"), [&](QDialog* form) {
                catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroupRL"), 0);
                w.step(QStringLiteral("New selection"));
                click(w, button(form, "BitBtnWithColor3"));
            });
        catwalk::openSizeFromChart(w, s.mainForm(), QStringLiteral("05"), [&](QDialog* form) {
            if (!walked) catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroupRL"), 0);
            fanMaker = fanMakerOf(form);
            const QVector<ShownArticle> options = typeOption(w, form, QStringLiteral("2"));
            kept = printAndKeep(w, s, form, walked, options, "LUMERADVMODA");
        });
        return kept;
    });
}

// A unit restored on the right hand prints the fans its form holds, as the hand's click leaves
// them: never the "KVG" fans the right hand rules out.
TEST(RuledOut, RightHandRestoredKeepsNoFanItRulesOut) {
    QString anewFans, walkedFans;
    const QString reference = rightHandRoad(false, anewFans);
    const QString walked = rightHandRoad(true, walkedFans);
    EXPECT_EQ(walkedFans.toStdString(), anewFans.toStdString());
    EXPECT_FALSE(walkedFans.startsWith(u'1')) << walkedFans.toStdString();
    expectWalkedAsAnew(walked, reference);
}

// VENTRA KM VARD size 16. Walked: the Metu frame, the coil ticked (its sides open on None), its
// page left, then Slip Clamps, which offer SC sides only. Reference: Slip Clamps, then the coil
// ticked (its sides open on SC). Both printed.
QString ductRoad(bool walked, Sides& sides) {
    return catalogueRoadIn("VENTRAKMVARD", walked, [&](Walk& w, ProgramSession& s) {
        QString kept;
        catwalk::openSizeFromChart(w, s.mainForm(), QStringLiteral("16"), [&](QDialog* form) {
            catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroupDUCT"), walked ? 2 : 1);
            w.step(QStringLiteral("the external coil box ticked"));
            tick(w, button(form, "wwCheckBox1"));
            coilPageBack(w, form);
            if (walked) catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroupDUCT"), 1);
            sides = sidesOf(form);
            const QVector<ShownArticle> options = typeOption(w, form, QStringLiteral("2"));
            kept = printAndKeep(w, s, form, walked, options, "VENTRAKMVARD");
        });
        return kept;
    });
}

// Another duct connection leaves no coil section side it does not offer chosen: the side
// becomes the one the coil page opens on for that duct, on the form and in the quotation.
TEST(RuledOut, DuctChangeKeepsNoCoilSideItRulesOut) {
    Sides anew, walkedSides;
    const QString reference = ductRoad(false, anew);
    const QString walked = ductRoad(true, walkedSides);
    EXPECT_TRUE(walkedSides.offered) << "the coil page holds the sides " << walkedSides.left << "/" << walkedSides.right
                                     << ", which the duct connection does not offer";
    EXPECT_EQ(walkedSides.left, anew.left);
    EXPECT_EQ(walkedSides.right, anew.right);
    expectWalkedAsAnew(walked, reference);
}

// ---------------------------------------------------------------------------------------------
// The pictures after another language

// Every picture a form shows (a visible label holding one), by the label's name.
std::map<QString, QImage> picturesOf(QWidget* form) {
    std::map<QString, QImage> out;
    for (QLabel* l : form->findChildren<QLabel*>())
        if (l->isVisibleTo(form) && !l->pixmap().isNull() && !l->objectName().isEmpty())
            out[l->objectName()] = l->pixmap().toImage();
    return out;
}

// The names of the pictures that differ between two sets (or are in one only).
QStringList differing(const std::map<QString, QImage>& a, const std::map<QString, QImage>& b) {
    QStringList out;
    for (const auto& [name, image] : a)
        if (auto it = b.find(name); it == b.end() || it->second != image) out << name;
    for (const auto& [name, image] : b)
        if (!a.count(name)) out << name;
    return out;
}

struct PicturesSeen {
    std::map<QString, QImage> form, start; // the configuration form's, the start form's after it
};

// Walked: started in English, the choices made, French chosen in the form's language list.
// Reference: started in French, the same choices. Both leave by "New selection" to the start form.
PicturesSeen picturesRoad(const CatalogueProgram& p, bool walked) {
    PicturesSeen seen;
    ProgramSession s(QString::fromLatin1(p.key), p.profile(), startIn(walked ? kEnglish : kFrench));
    EXPECT_NE(s.mainForm(), nullptr);
    if (!s.mainForm()) return seen;
    const auto r = runInApplicationLoop([&](Walk& w) {
        NoMessage none(w);
        catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* form) {
            for (const auto& [group, item] : p.choices) catwalk::chooseItem(w, form, group, item);
            if (walked) chooseLanguage(w, form, kFrench);
            seen.form = picturesOf(form);
            w.step(QStringLiteral("New selection"));
            click(w, button(form, "BitBtnWithColor3"));
        });
        seen.start = picturesOf(s.mainForm());
    });
    EXPECT_TRUE(r.ok()) << (walked ? "walked: " : "anew: ") << r.report();
    return seen;
}

class PicturesAfterLanguage : public ::testing::TestWithParam<CatalogueProgram> {};

// The words drawn in the unit's pictures (the drawing's caption, the side sections') follow the
// language chosen on the configuration form, there and on the start form it goes back to: the
// pictures are those of a program started in that language.
TEST_P(PicturesAfterLanguage, AreThoseOfAProgramStartedInIt) {
    const PicturesSeen anew = picturesRoad(GetParam(), false);
    const PicturesSeen walked = picturesRoad(GetParam(), true);
    ASSERT_FALSE(anew.form.empty()) << "the configuration form shows no picture";
    EXPECT_TRUE(differing(walked.form, anew.form).isEmpty())
        << "the configuration form's pictures differ from those of a program started in French: "
        << differing(walked.form, anew.form).join(u' ').toStdString();
    EXPECT_TRUE(differing(walked.start, anew.start).isEmpty())
        << "the start form's pictures differ from those of a program started in French: "
        << differing(walked.start, anew.start).join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(, PicturesAfterLanguage, ::testing::ValuesIn(catwalk::cataloguePrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv) { return suiteMain(argc, argv); }
