// VENTRA HS GT on the assembled run tree, by real input: the external coil section printed as
// the configuration form shows it (its hand and application, the drawing and the coil
// articles of that hand, their weights and lengths), also after the hand changed; the unit
// drawing's legend in the language of the form, also after another language is chosen.
#include <ConfiguratorWalk.h>
#include <FormsWalk.h>

#include <HsgtProgram.h>
#include <KvPdfRead.h>
#include <KvSettings.h>
#include <QuotationFormBase.h>
#include <Src_Offert_a.h>
#include <CoilFormWalk.h>
#include <Src_Main.h>
#include <VentraHsGtProfile.h>
#include <menu/Src_Menu.h>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace kvsuite;
using namespace kvsuite::cfg;

namespace {

// The program as its executable starts it: its profile with the program's seams.
kv::ProgramProfile program() {
    kv::ProgramProfile profile = kv::ventraHsGtProfile();
    hsgt::installProgramSeams(profile);
    return profile;
}

void chooseItem(Walk& w, kv::ui::RadioGroup* g, int item) {
    tick(w, g->button(item));
    if (g->itemIndex() != item) w.fail(QStringLiteral("%1 is not on item %2 after the click").arg(g->objectName()).arg(item));
}

// The coil section ticked, application `item` chosen on its panel, the panel's OK: the coil
// form that opens calculated with the figures it proposes and closed by its close box.
void coilSection(Walk& w, hsgt::TFrm_Main* f, int item) {
    w.step(QStringLiteral("the external coil section ticked"));
    tick(w, f->wwCheckBox1);
    if (!f->coilPanelInFront()) w.fail(QStringLiteral("the coil panel is not in front"));
    w.step(QStringLiteral("coil application %1").arg(item));
    chooseItem(w, f->wwRadioGroupBAC, item);
    calculateCoilFormWhenItOpens(w);
    w.step(QStringLiteral("the coil panel's OK"));
    click(w, f->BitBtnWithColor5);
    if (f->coilPanelInFront()) w.fail(QStringLiteral("the coil panel stays in front"));
    if (!f->wwCheckBox1->isChecked()) w.fail(QStringLiteral("the coil section box is no longer ticked"));
}

QStringList codesOf(QTableWidget* grid) {
    QStringList out;
    for (int i = 0; grid && i < grid->rowCount() - 1; ++i)
        if (const QString c = cellText(grid, i, 0); !c.isEmpty()) out << c;
    return out;
}

// The pages of a PDF's text.
QString pageWith(const QString& text, const QString& needle) {
    for (const QString& p : text.split(u'\f'))
        if (p.contains(needle)) return p;
    return {};
}

// A text of the run tree's translation table for language `id`, read from the shared
// database itself.
QString storedText(ProgramSession& s, int id, const QString& key) {
    const QByteArray path = (s.tree.commonDir() + QStringLiteral("/DatasKalvorGroup.EDBCat")).toUtf8();
    sqlite3* db = nullptr;
    QString out;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        const QByteArray sql = QStringLiteral("SELECT LANGUE FROM languages%1 WHERE NOTXT = ?").arg(id, 2, 10, QChar(u'0')).toUtf8();
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &q, nullptr) == SQLITE_OK) {
            const QByteArray k = key.toUtf8();
            sqlite3_bind_text(q, 1, k.constData(), int(k.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(q) == SQLITE_ROW) out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
            sqlite3_finalize(q);
        }
    }
    sqlite3_close(db);
    return out;
}

// The drawing `png` as it reads in language `id`: the SVG it was drawn from, its words
// ("{txtNNNN|English}") replaced by that language's texts, drawn at the PNG's size.
QImage drawingIn(ProgramSession& s, const QString& png, int id, QStringList& words) {
    QFile f(png.left(png.size() - 4) + QStringLiteral(".svg"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString svg = QString::fromUtf8(f.readAll());
    static const QRegularExpression word(QStringLiteral("\\{(txt\\d{4})\\|[^}]*\\}"));
    words.clear();
    for (QRegularExpressionMatch m = word.match(svg); m.hasMatch(); m = word.match(svg)) {
        const QString t = storedText(s, id, m.captured(1));
        words << t;
        svg.replace(m.capturedStart(), m.capturedLength(), t.toHtmlEscaped());
    }
    const QImage sized(png);
    QImage out(sized.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    QSvgRenderer(svg.toUtf8()).render(&p);
    p.end();
    return out;
}

QImage shownDrawing(hsgt::TFrm_Main* f) { return f->Image0->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

} // namespace

// The unit drawing's legend (ODA, SUP, ETA, EHA and their words) in the language of the form:
// the program started in French shows it in French, and German chosen in the form's list
// draws it in German (it stood in English in every language).
TEST(HsgtMends, UnitDrawingLegendInTheLanguageOfTheForm) {
    ProgramSession s(QStringLiteral("VENTRAHSGT"), program(), [] {
        kv::SettingsStore().writeInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 2);
    });
    QString file;
    QImage french, german;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        if (!start) return;
        throughSize<hsgt::TFrm_Main>(w, start, {"1000", "1000"}, start->sizeButton(QStringLiteral("SpeedButton1000")),
                                     [&](hsgt::TFrm_Main* f) {
            file = f->zonePicture();
            french = shownDrawing(f);
            w.step(QStringLiteral("German chosen in the language list"));
            choose(w, f->wwDBLookupCombo1, QStringLiteral("Deutsch"));
            german = shownDrawing(f);
            w.step(QStringLiteral("the configuration form left by \"New\""));
            click(w, f->Menu1);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    ASSERT_FALSE(file.isEmpty());
    QStringList frenchWords, germanWords, englishWords;
    const QImage frenchRef = drawingIn(s, file, 2, frenchWords), germanRef = drawingIn(s, file, 4, germanWords);
    drawingIn(s, file, 1, englishWords);
    // The legend has words, and they differ between the languages.
    ASSERT_FALSE(frenchWords.isEmpty());
    EXPECT_FALSE(frenchWords.contains(QString())) << frenchWords.join(u'|').toStdString();
    EXPECT_NE(frenchWords, englishWords);
    EXPECT_NE(germanWords, englishWords);
    ASSERT_FALSE(frenchRef.isNull());
    EXPECT_NE(frenchRef, germanRef);
    EXPECT_TRUE(french == frenchRef) << "the drawing does not show " << frenchWords.join(u'|').toStdString();
    EXPECT_TRUE(german == germanRef) << "the drawing does not show " << germanWords.join(u'|').toStdString();
}

// The Right hand chosen before or after the coil: the coil grid, the quotation and its CSV
// list carry the Right coil's articles; the coil page prints its drawing's weight and length.
TEST(HsgtMends, CoilSectionPrintedWithTheHandAndApplicationOnScreen) {
    enum class When { HandFirst, HandAfterTheCoil };
    for (const When when : {When::HandFirst, When::HandAfterTheCoil}) {
        SCOPED_TRACE(int(when));
        ProgramSession s(QStringLiteral("VENTRAHSGT"), program());
        UnitOffer offer;
        offer.pdf = s.outDir() + QStringLiteral("/coil.pdf");
        QString model;
        QStringList coilCodes;
        const auto r = runInApplicationLoop([&](Walk& w) {
            kv::TFrm_Menu* start = startForm(w, s);
            if (!start) return;
            throughSize<hsgt::TFrm_Main>(w, start, {"1000", "1000"}, start->sizeButton(QStringLiteral("SpeedButton1000")),
                                         [&](hsgt::TFrm_Main* f) {
                                             if (when == When::HandFirst) {
                                                 w.step(QStringLiteral("right hand chosen"));
                                                 chooseItem(w, f->wwRadioGroupRL, 0);
                                             } else {
                                                 w.step(QStringLiteral("left hand chosen"));
                                                 chooseItem(w, f->wwRadioGroupRL, 1);
                                             }
                                             coilSection(w, f, 1);
                                             if (when == When::HandAfterTheCoil) {
                                                 w.step(QStringLiteral("right hand chosen after the coil"));
                                                 chooseItem(w, f->wwRadioGroupRL, 0);
                                             }
                                             model = s.dm().S.ModeleHR;
                                             coilCodes = codesOf(f->StringGridBA);
                                             offerToPdf(w, f, f->StringGridBA, f->BitBtnWithColor1, 2, offer);
                                         });
        });
        EXPECT_TRUE(r.ok()) << r.report();
        EXPECT_EQ(model.toStdString(), "1000 GT R");
        // The Right coil of application 1 and its casing; not the Left coil.
        EXPECT_TRUE(coilCodes.contains(QStringLiteral("641011"))) << coilCodes.join(u' ').toStdString();
        EXPECT_FALSE(coilCodes.contains(QStringLiteral("641012"))) << coilCodes.join(u' ').toStdString();
        ASSERT_TRUE(QFileInfo::exists(offer.pdf));
        const QString text = kvtest::pdfText(offer.pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("VENTRA HS GT 1000 R")));
        const QFileInfo fi(offer.pdf);
        const QStringList base = csvLines(fi.path() + u'/' + fi.completeBaseName() + QStringLiteral("_IdBase.csv"));
        for (const QString& code : coilCodes) {
            EXPECT_TRUE(text.contains(code)) << code.toStdString();
            EXPECT_FALSE(base.filter(code).isEmpty()) << code.toStdString() << "\n" << base.join(u'\n').toStdString();
        }
        EXPECT_FALSE(text.contains(QStringLiteral("641012")));
        EXPECT_TRUE(base.filter(QStringLiteral("641012")).isEmpty()) << base.join(u'\n').toStdString();
        // The coil page: the coil part's weight (coil and casing) and length of the Right rows.
        const QString page = pageWith(text, QStringLiteral("641011"));
        ASSERT_FALSE(page.isEmpty()) << text.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("30,7 kg"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("350 mm"))) << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("0,0 kg"))) << page.toStdString();
    }
}

// The test room of the configuration form: a distance too large for the room is refused with
// its message, and the results shown are again those of the distance restored.
TEST(HsgtMends, TestRoomShowsTheRestoredDistancesResultsAfterATooLargeOne) {
    ProgramSession s(QStringLiteral("VENTRAHSGT"), program());
    QStringList before, after;
    QString distance, restored, message;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        if (!start) return;
        throughSize<hsgt::TFrm_Main>(w, start, {"1000", "1000"}, start->sizeButton(QStringLiteral("SpeedButton1000")),
                                     [&](hsgt::TFrm_Main* f) {
            forms::onForm(w, "the test room", "Frm_Test_Room", [&](QWidget* room) {
                auto* edit = forms::child<QLineEdit>(w, room, "Edit4");
                if (!edit) return;
                auto shown = [room] {
                    QStringList out;
                    for (QLabel* l : room->findChildren<QLabel*>())
                        if (l->isVisible() && !l->objectName().isEmpty()) out << l->objectName() + u'=' + l->text();
                    return out + forms::formState(room).filter(QRegularExpression(QStringLiteral("^(?!Edit4=)")));
                };
                before = shown();
                distance = edit->text();
                whenModal<QMessageBox>(w, QStringLiteral("the room's message closed"), [&](QMessageBox* box) {
                    message = box->text();
                    click(w, box->button(QMessageBox::Ok) ? static_cast<QWidget*>(box->button(QMessageBox::Ok)) : box);
                });
                w.step(QStringLiteral("a distance of 99 m typed"));
                typeInto(w, edit, QStringLiteral("99"));
                after = shown();
                restored = edit->text();
                w.step(QStringLiteral("the test room closed"));
                click(w, forms::child(w, room, "BitBtnWithColor2"));
            });
            w.step(QStringLiteral("the test room menu"));
            click(w, f->Menu7);
            w.step(QStringLiteral("the configuration form left by \"New\""));
            click(w, f->Menu1);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_EQ(message.toStdString(), s.dm().Text(QStringLiteral("txt0854")).toStdString());
    EXPECT_EQ(restored, distance);
    EXPECT_FALSE(before.isEmpty());
    EXPECT_EQ(after, before) << changedLines(before, after).toStdString();
}

// Another language chosen on the configuration form with the coil section on it: the coil's
// price lines take the new language, and the quotation prints them so.
TEST(HsgtMends, LanguageChangeTranslatesTheCoilSectionsLines) {
    ProgramSession s(QStringLiteral("VENTRAHSGT"), program());
    UnitOffer offer;
    offer.pdf = s.outDir() + QStringLiteral("/french.pdf");
    QStringList before, after;
    QString application;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        if (!start) return;
        throughSize<hsgt::TFrm_Main>(w, start, {"1000", "1000"}, start->sizeButton(QStringLiteral("SpeedButton1000")),
                                     [&](hsgt::TFrm_Main* f) {
            coilSection(w, f, 1);
            auto texts = [f] {
                QStringList out;
                for (int i = 0; i < f->StringGridBA->rowCount() - 1; ++i)
                    if (!cellText(f->StringGridBA, i, 0).isEmpty()) out << cellText(f->StringGridBA, i, 1);
                return out;
            };
            before = texts();
            w.step(QStringLiteral("French chosen in the language list"));
            choose(w, f->wwDBLookupCombo1, QStringLiteral("Français"));
            after = texts();
            application = f->wwRadioGroupBAC->itemText(1);
            offerToPdf(w, f, f->StringGridBA, f->BitBtnWithColor1, 2, offer);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    ASSERT_FALSE(after.isEmpty());
    EXPECT_NE(after, before) << after.join(u'|').toStdString();
    EXPECT_FALSE(after.filter(application).isEmpty()) << application.toStdString() << " / " << after.join(u'|').toStdString();
    ASSERT_TRUE(QFileInfo::exists(offer.pdf));
    const QString text = kvtest::pdfText(offer.pdf).simplified();
    for (const QString& line : after) EXPECT_TRUE(text.contains(line.simplified())) << line.toStdString();
}

// The technical sheet in French of a 1000 GT R without pre-heating: its unit pages end on the
// filter blocks, and the damper block, which has nothing to print, starts no page of its own:
// every page with a header carries something between its designation and its company line.
TEST(HsgtMends, TechnicalSheetHasNoPageOfAHeaderAlone) {
    ProgramSession s(QStringLiteral("VENTRAHSGT"), program(),
                     [] { kv::SettingsStore().writeInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 2); });
    const QString pdf = s.outDir() + QStringLiteral("/sheet.pdf");
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        if (!start) return;
        throughSize<hsgt::TFrm_Main>(w, start, {"1000", "1000"}, start->sizeButton(QStringLiteral("SpeedButton1000")),
                                     [&](hsgt::TFrm_Main* f) {
            chooseItem(w, f->wwRadioGroupRL, 0);
            throughOfferChain(w, 2, true, [&](kv::quotation::QuotationFormBase* q) {
                if (auto* plain = dynamic_cast<kv::quotation::TFrm_Offert_a*>(q)) typeInto(w, plain->Edit1, QStringLiteral("Client"));
                w.step(QStringLiteral("the technical sheet chosen"));
                tick(w, q->wwRadioGroup1->button(1));
                whenModal<QFileDialog>(w, QStringLiteral("the PDF saved"), [&](QFileDialog* d) { saveAs(w, d, pdf); });
                click(w, q->BitBtn2);
            });
            w.step(QStringLiteral("the offer button"));
            click(w, f->BitBtnWithColor1);
            w.step(QStringLiteral("the configuration form left by \"New\""));
            click(w, f->Menu1);
        });
    });
    ASSERT_TRUE(r.ok()) << r.report();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QStringList pages = kvtest::pdfPagesText(kvtest::pdfText(pdf));
    ASSERT_GE(pages.size(), 3);
    for (int i = 0; i < pages.size(); ++i) {
        QStringList lines = pages[i].split(u'\n', Qt::SkipEmptyParts);
        lines.erase(std::remove_if(lines.begin(), lines.end(), [](const QString& l) { return l.trimmed().isEmpty(); }), lines.end());
        int field = -1;
        for (int k = 0; k < lines.size(); ++k)
            if (lines[k].contains(QStringLiteral("Page :"))) field = k;
        if (field < 0) continue; // a page without header (the plan)
        // After the header: the designation, at least one block, the company line.
        EXPECT_GT(lines.size() - field - 1, 2) << "page " << i + 1 << ":\n" << pages[i].toStdString();
    }
}

// The test room of the configuration form left each of its ways after "KVG room" was chosen: its
// Close button stores the room, which the quotation then prints; the window system's close (the
// form has no close box) and Escape store nothing, and the quotation prints the room stored before.
TEST(HsgtMends, TestRoomLeftEachWayThenPrinted) {
    enum class Way { CloseButton, WindowSystem, Escape };
    for (const Way way : {Way::CloseButton, Way::WindowSystem, Way::Escape}) {
        SCOPED_TRACE(int(way));
        ProgramSession s(QStringLiteral("VENTRAHSGT"), program());
        const QString pdf = s.outDir() + QStringLiteral("/room.pdf");
        const QString section = s.dm().profile().title + QStringLiteral("\\SoundTestRoom");
        QString before, kvg;
        const auto r = runInApplicationLoop([&](Walk& w) {
            kv::TFrm_Menu* start = startForm(w, s);
            if (!start) return;
            throughSize<hsgt::TFrm_Main>(w, start, {"1000", "1000"}, start->sizeButton(QStringLiteral("SpeedButton1000")),
                                         [&](hsgt::TFrm_Main* f) {
                before = kv::SettingsStore().readString(section, QStringLiteral("Z"), QString());
                forms::onForm(w, "the test room", "Frm_Test_Room", [&](QWidget* room) {
                    w.step(QStringLiteral("\"KVG room\" chosen"));
                    tick(w, forms::child<QAbstractButton>(w, room, "RadioButton2"));
                    if (auto* z = forms::child<QLabel>(w, room, "Label28")) kvg = z->text();
                    w.step(QStringLiteral("the test room left"));
                    switch (way) {
                    case Way::CloseButton: click(w, forms::child(w, room, "BitBtnWithColor2")); break;
                    case Way::WindowSystem: windowSystemClose(w, room); break;
                    case Way::Escape: key(w, room, Qt::Key_Escape); break;
                    }
                    if (room->isVisible()) w.fail(QStringLiteral("the test room stays open"));
                });
                w.step(QStringLiteral("the test room menu"));
                click(w, f->Menu7);
                throughOfferChain(w, 2, true, [&](kv::quotation::QuotationFormBase* q) {
                    if (auto* plain = dynamic_cast<kv::quotation::TFrm_Offert_a*>(q)) typeInto(w, plain->Edit1, QStringLiteral("Customer"));
                    tick(w, q->wwRadioGroup1->button(0));
                    whenModal<QFileDialog>(w, QStringLiteral("the PDF saved"), [&](QFileDialog* d) { saveAs(w, d, pdf); });
                    click(w, q->BitBtn2);
                });
                w.step(QStringLiteral("the offer button"));
                click(w, f->BitBtnWithColor1);
                w.step(QStringLiteral("the configuration form left by \"New\""));
                click(w, f->Menu1);
            });
        });
        ASSERT_TRUE(r.ok()) << r.report();
        ASSERT_FALSE(kvg.isEmpty());
        ASSERT_NE(kvg, before);
        ASSERT_TRUE(QFileInfo::exists(pdf));
        const QString text = kvtest::pdfText(pdf).simplified();
        const QString stored = way == Way::CloseButton ? kvg : before;
        EXPECT_EQ(kv::SettingsStore().readString(section, QStringLiteral("Z"), QString()), stored);
        EXPECT_TRUE(text.contains(QStringLiteral("ZF=") + stored + u')')) << stored.toStdString() << "\n" << text.toStdString();
    }
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
