// A change made after configuring a catalogue unit, on the assembled run tree by real input:
// another language chosen on the configuration form, the hand or the heating changed after the
// options were typed, another size after "New selection". The quotation printed after it, its
// PDF and both CSV lists, is line for line the one a program started anew in the final
// language prints after the same final choices, the option quantities typed included.
#include <CatalogueChanges.h>

#include <KvControls.h>
#include <QuotationFormBase.h>

#include <QImage>
#include <QLabel>
#include <map>

#include <gtest/gtest.h>

using namespace changes;
using namespace catwalk;
using catwalk::CatalogueProgram;

namespace {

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
// A road's fan maker and quotation against those of the road a program started anew takes
// (`road(walked, fanMaker)`); the walked road must not end on the maker item `ruledOut`.
void expectFansAsAnew(const std::function<QString(bool, QString&)>& road, QChar ruledOut) {
    QString anewFans, walkedFans;
    const QString reference = road(false, anewFans);
    const QString walked = road(true, walkedFans);
    EXPECT_EQ(walkedFans.toStdString(), anewFans.toStdString());
    EXPECT_FALSE(walkedFans.startsWith(ruledOut)) << walkedFans.toStdString();
    expectWalkedAsAnew(walked, reference);
}

TEST(RuledOut, RightHandRestoredKeepsNoFanItRulesOut) { expectFansAsAnew(rightHandRoad, u'1'); }

// VENTRA KM VARD size 16. Walked: the Metu frame, the coil ticked (its sides open on None), its
// page left, then Slip Clamps, which offer SC sides only. Reference: Slip Clamps, then the coil
// ticked (its sides open on SC). Both printed.
// The duct connection `first`, the coil ticked, then `last` (walked); or `last` at once, then
// the coil ticked (reference); printed on `size` of the catalogue `key`.
struct DuctCase {
    const char* name;
    const char* key;
    QString size;
    int first, last;
};
void PrintTo(const DuctCase& c, std::ostream* os) { *os << c.name; }

QString ductRoad(const DuctCase& c, bool walked, Sides& sides) {
    return catalogueRoadIn(c.key, walked, [&](Walk& w, ProgramSession& s) {
        QString kept;
        catwalk::openSizeFromChart(w, s.mainForm(), c.size, [&](QDialog* form) {
            catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroupDUCT"), walked ? c.first : c.last);
            w.step(QStringLiteral("the external coil box ticked"));
            tick(w, button(form, "wwCheckBox1"));
            coilPageBack(w, form);
            if (walked) catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroupDUCT"), c.last);
            sides = sidesOf(form);
            const QVector<ShownArticle> options = typeOption(w, form, QStringLiteral("2"));
            kept = printAndKeep(w, s, form, walked, options, c.key);
        });
        return kept;
    });
}

const DuctCase kKmVardMetuToSlipClamps{"VentraKmVard16MetuToSlipClamps", "VENTRAKMVARD", QStringLiteral("16"), 2, 1};

// Another duct connection leaves no coil section side it does not offer chosen: the side
// becomes the one the coil page opens on for that duct, on the form and in the quotation.
// A road's coil page sides and quotation against those of the road a program started anew takes
// (`road(walked, sides)`): the sides offered and the same; with `pages` the pages as pictures too.
void expectSidesAsAnew(const std::function<QString(bool, Sides&)>& road, bool pages) {
    Sides anew, walkedSides;
    const QString reference = road(false, anew);
    const QString walked = road(true, walkedSides);
    EXPECT_TRUE(walkedSides.offered) << "the coil page holds the sides " << walkedSides.left << "/" << walkedSides.right
                                     << ", which the form does not offer";
    EXPECT_EQ(walkedSides.left, anew.left);
    EXPECT_EQ(walkedSides.right, anew.right);
    expectWalkedAsAnew(walked, reference, pages);
}

void expectDuctAsAnew(const DuctCase& c) {
    expectSidesAsAnew([&c](bool walked, Sides& sides) { return ductRoad(c, walked, sides); }, false);
}

TEST(RuledOut, DuctChangeKeepsNoCoilSideItRulesOut) { expectDuctAsAnew(kKmVardMetuToSlipClamps); }

class DuctAfterSides : public ::testing::TestWithParam<DuctCase> {};

// The same on the side-connection forms: slip clamps' SC sides, then the standard duct, which
// offers none of them; the section drawn and priced as a program started anew on it has it.
TEST_P(DuctAfterSides, KeepsNoCoilSideItRulesOutAndPricesTheSectionAnew) { expectDuctAsAnew(GetParam()); }

INSTANTIATE_TEST_SUITE_P(, DuctAfterSides,
                         ::testing::Values(DuctCase{"VentraKm16SlipClampsToStandard", "VENTRAKM", QStringLiteral("16"), 1, 0},
                                           DuctCase{"VentraZdv12SlipClampsToStandard", "VENTRAZDV", QStringLiteral("12"), 1, 0},
                                           DuctCase{"VentraDvVard12SlipClampsToStandard", "VENTRADVVARD", QStringLiteral("12"), 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The hand after the coil section's sides

struct HandCase {
    const char* name;
    const char* key;
    QString first, second; // the size the sides are chosen on; the size after "New selection" (empty: none)
    int hand;              // the hand the sides are chosen on; the other one is chosen last
    int left, right;       // the coil page's sides chosen on it
};
void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

// Walked: the first size on `hand`, the coil ticked and its sides chosen on its page, the page
// left; after "New selection" the second size (its form restores them); then the other hand,
// without opening the coil page. Reference: the final size in a new program on the other hand,
// the coil ticked, the sides chosen mirrored (the left one on the right). Both printed.
QString handRoad(const HandCase& c, bool walked, Sides& sides) {
    return catalogueRoadIn(c.key, walked, [&](Walk& w, ProgramSession& s) {
        QString kept;
        const QString last = c.second.isEmpty() ? c.first : c.second;
        auto configure = [&](QDialog* form, int hand, int left, int right) {
            catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroupRL"), hand);
            w.step(QStringLiteral("the external coil box ticked"));
            tick(w, button(form, "wwCheckBox1"));
            catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroupBAL"), left);
            catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroupBAR"), right);
            coilPageBack(w, form);
        };
        auto print = [&](QDialog* form) {
            sides = sidesOf(form);
            const QVector<ShownArticle> options = typeOption(w, form, QStringLiteral("2"));
            kept = printAndKeep(w, s, form, walked, options, c.key);
        };
        if (!walked) {
            catwalk::openSizeFromChart(w, s.mainForm(), last, [&](QDialog* form) {
                configure(form, 1 - c.hand, c.right, c.left);
                print(form);
            });
            return kept;
        }
        catwalk::openSizeFromChart(w, s.mainForm(), c.first, [&](QDialog* form) {
            configure(form, c.hand, c.left, c.right);
            if (c.second.isEmpty()) {
                catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroupRL"), 1 - c.hand);
                print(form);
                return;
            }
            w.step(QStringLiteral("New selection"));
            click(w, button(form, "BitBtnWithColor3"));
        });
        if (!c.second.isEmpty())
            catwalk::openSizeFromChart(w, s.mainForm(), c.second, [&](QDialog* form) {
                coilPageBack(w, form);
                catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroupRL"), 1 - c.hand);
                print(form);
            });
        return kept;
    });
}

class HandAfterSides : public ::testing::TestWithParam<HandCase> {};

// The other hand mirrors the coil section's sides and the unit, the section drawn and priced
// again: its page holds the sides a program started anew on that hand holds, and the quotation
// (its text, both lists and its pages as pictures) is that program's.
TEST_P(HandAfterSides, MirrorsTheSectionAsAProgramStartedAnew) {
    const HandCase& c = GetParam();
    expectSidesAsAnew([&c](bool walked, Sides& sides) { return handRoad(c, walked, sides); }, true);
}

// Section sides: 0 None, 3 SC, 5 the end cap ECAc (offered on the hand's own side only).
INSTANTIATE_TEST_SUITE_P(, HandAfterSides,
                         ::testing::Values(
                             HandCase{"VentraKm16To20RightToLeft", "VENTRAKM", QStringLiteral("16"), QStringLiteral("20"), 0, 5, 3},
                             HandCase{"VentraKm16LeftToRight", "VENTRAKM", QStringLiteral("16"), QString(), 1, 3, 5},
                             HandCase{"VentraZdv12RightToLeft", "VENTRAZDV", QStringLiteral("12"), QString(), 0, 5, 3},
                             HandCase{"VentraDvVard12RightToLeft", "VENTRADVVARD", QStringLiteral("12"), QString(), 0, 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The coil section's pictures after "New selection"

// VENTRA HS. Walked: size 11, the external coil for cooling, its sides SC on the left and MS30
// on the right, its page closed; "New selection", size 04 (its form restores the coil without
// showing its page). Reference: size 04 in a new program, the external coil for cooling, its
// page closed on the sides it opens with. Both printed.
QString coilPicturesRoad(bool walked, const QStringList& sizes) {
    return catalogueRoadIn("VENTRAHS", walked, [&](Walk& w, ProgramSession& s) {
        QString kept;
        const QStringList road = walked ? sizes : QStringList{sizes.back()};
        for (qsizetype i = 0; i < road.size(); ++i)
            catwalk::openSizeFromChart(w, s.mainForm(), road[i], [&](QDialog* form) {
                coilPageBack(w, form);
                if (i == 0) {
                    catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroup9"), 2);
                    if (walked) {
                        catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroupBAL"), 3);
                        catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroupBAR"), 2);
                    }
                    coilPageBack(w, form);
                }
                if (i + 1 < road.size()) {
                    w.step(QStringLiteral("New selection"));
                    click(w, button(form, "BitBtnWithColor3"));
                    return;
                }
                const QVector<ShownArticle> options = typeOption(w, form, QStringLiteral("2"));
                kept = printAndKeep(w, s, form, walked, options, "VENTRAHS");
            });
        return kept;
    });
}

// The sizes opened in turn, each left by "New selection" but the last.
struct SizesRoad {
    QStringList sizes;
};
void PrintTo(const SizesRoad& r, std::ostream* os) { *os << r.sizes.join(QStringLiteral(" → ")).toStdString(); }

class CoilPicturesAfterNewSelection : public ::testing::TestWithParam<SizesRoad> {};

// The quotation's coil section page draws the coil between its sides at the new size's
// geometry, as a program started anew on that size does: its pages as pictures equal.
TEST_P(CoilPicturesAfterNewSelection, AreThoseOfAProgramStartedAnew) {
    const QString reference = coilPicturesRoad(false, GetParam().sizes);
    const QString walked = coilPicturesRoad(true, GetParam().sizes);
    expectWalkedAsAnew(walked, reference, true);
}

INSTANTIATE_TEST_SUITE_P(, CoilPicturesAfterNewSelection,
                         ::testing::Values(SizesRoad{{QStringLiteral("11"), QStringLiteral("04")}},
                                           SizesRoad{{QStringLiteral("11"), QStringLiteral("04"), QStringLiteral("11")}}),
                         [](const auto& info) { return info.param.sizes.join(QStringLiteral("To")).toStdString(); });

// ---------------------------------------------------------------------------------------------
// The fan maker after the hand

// LUMERA DV MODA at the start's airflow of 1000 m³/h, size 05 vertical, whose first fans ("ZA")
// do not reach it. Walked: the left hand, the right one, the left one again. Reference: the
// left hand at once. Both printed.
QString leftAgainRoad(bool walked, QString& fanMaker) {
    return catalogueRoadIn("LUMERADVMODA", walked, [&](Walk& w, ProgramSession& s) {
        QString kept;
        catwalk::openSizeFromChart(w, s.mainForm(), QStringLiteral("05"), [&](QDialog* form) {
            catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroupHV"), 1);
            catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroupRL"), 1);
            if (walked) {
                catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroupRL"), 0);
                catwalk::chooseItem(w, form, QStringLiteral("wwRadioGroupRL"), 1);
            }
            fanMaker = fanMakerOf(form);
            const QVector<ShownArticle> options = typeOption(w, form, QStringLiteral("2"));
            kept = printAndKeep(w, s, form, walked, options, "LUMERADVMODA");
        });
        return kept;
    });
}

// Back on the left hand the unit takes the fans a program started anew on it takes ("KVG"):
// never the "ZA" fans the airflow rules out.
TEST(RuledOut, LeftHandAgainTakesTheFansOfAProgramStartedAnew) { expectFansAsAnew(leftAgainRoad, u'0'); }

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
