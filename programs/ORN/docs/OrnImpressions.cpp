#include "OrnImpressions.h"

#include "OrnModuleBlocks.h"

#include <ComposerDocuments.h>
#include <ComposerRules.h>
#include <DmRecords.h>
#include <EcodesignProgram.h>
#include <EcodesignSheet.h>
#include <KvNumber.h>
#include <OffreCsv.h>
#include <Src_DM1.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>

#include <cmath>

namespace orn {

namespace {
const QString kUser = QStringLiteral("Commun\\User");

struct WaitCursor {
    bool on = false;
    WaitCursor() {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            on = true;
        }
    }
    ~WaitCursor() {
        if (on) QGuiApplication::restoreOverrideCursor();
    }
};

// The description memo: 695 pixels wide in Arial 8.
kv::PdfFont memoFont() {
    kv::PdfFont f;
    f.name = QStringLiteral("Arial");
    f.size = 8;
    return f;
}
constexpr double kMemoWidth = 695 * 254.0 / 96.0; // tenths of a millimetre

bool contains(const QString& text, const char* part) { return text.contains(QLatin1String(part)); }
} // namespace

QVector<ModuleBlock> DispatchBlocks(const kv::ComposerState& s, bool roof, bool base) {
    QVector<ModuleBlock> out;
    const int n = std::min(s.NbLignes, kv::kMaxLignes);
    int mk3 = 0;
    for (int j = 1; j <= n; ++j)
        if (s.Lignes[size_t(j)].sing == QLatin1String("MK3")) mk3 = j;
    auto perLine = [&](BlockKind kind, const std::function<bool(const kv::MyPrix&)>& test) {
        for (int j = 1; j <= n; ++j) {
            const kv::MyPrix& l = s.Lignes[size_t(j)];
            if (!test(l)) continue;
            ModuleBlock b;
            b.kind = kind;
            b.line = j;
            if (kind == BlockKind::Fan && mk3) {
                b.extractFan = j > mk3;
                b.captionKey = j < mk3 ? QStringLiteral("txt0358") : QStringLiteral("txt0359");
            }
            if (kind == BlockKind::Filter && contains(l.sing, "FCA")) b.kind = BlockKind::FilterFCA;
            out.push_back(b);
        }
    };
    perLine(BlockKind::Fan, [](const kv::MyPrix& l) { return l.sing == QLatin1String("ZEK"); });
    perLine(BlockKind::Heater, [](const kv::MyPrix& l) { return l.sing.left(2) == QLatin1String("KW"); });
    perLine(BlockKind::HeaterControl, [](const kv::MyPrix& l) { return contains(l.libelle, "RKW"); });
    perLine(BlockKind::Coil, [](const kv::MyPrix& l) { return kv::composer::IsCoilCode(l.sing); });
    perLine(BlockKind::Filter,
            [](const kv::MyPrix& l) { return contains(l.sing, "G4") || contains(l.sing, "F7") || contains(l.sing, "FCA"); });
    perLine(BlockKind::Silencer, [](const kv::MyPrix& l) { return contains(l.sing, "GD"); });
    perLine(BlockKind::Damper, [](const kv::MyPrix& l) { return contains(l.sing, "CT"); });
    perLine(BlockKind::MK2, [](const kv::MyPrix& l) { return contains(l.sing, "MK2"); });
    perLine(BlockKind::MK3, [](const kv::MyPrix& l) { return contains(l.sing, "MK3"); });
    auto anyLine = [&](const char* a, const char* b) {
        for (int j = 1; j <= n; ++j)
            if (contains(s.Lignes[size_t(j)].libelle, a) || contains(s.Lignes[size_t(j)].libelle, b)) return true;
        return false;
    };
    bool ersr = false;
    for (int k = 1; k <= std::min(s.NbModules, kv::kMaxModules); ++k)
        ersr = ersr || contains(s.Modules[size_t(k)].conseil, "ER") || contains(s.Modules[size_t(k)].conseil, "SR");
    if (ersr) out.push_back({BlockKind::ERSR});
    if (anyLine("GA", "GR")) out.push_back({BlockKind::GAGR});
    if (anyLine("AU", "VK")) out.push_back({BlockKind::AUVK});
    if (roof || base) out.push_back({BlockKind::VEXBA});
    const int qty = kv::composer::CountSing(s, QStringLiteral("MS"));
    if (qty > 0) {
        ModuleBlock b;
        b.kind = BlockKind::MS;
        b.qty = qty;
        out.push_back(b);
    }
    return out;
}

ModuleBlockHooks& moduleBlockHooks() {
    static ModuleBlockHooks h;
    return h;
}

TFrm_Impressions::TFrm_Impressions(kv::TDM1& dm)
    : m_dm(dm), S(kv::ComposerOf(dm).S), m_doc(dm, {QStringLiteral("docs/")}) {
    AirflowDivisor = m_dm.settings().readBool(kUser, QStringLiteral("DebitL/S"), false) ? 3.6 : 1.0;
    AllBox1.setLibraryPath(kv::doc::DocDm::KalvorFolder(m_dm.programFolder()) + QStringLiteral("Common Files"));
    AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
    AllBox1.setWantShow(true);
    m_doc.setDescriptionWrap(kMemoWidth, memoFont());
    try {
        auto& t = *m_dm.TblDescription1;
        if (!t.active()) t.open();
        t.setIndexName(QStringLiteral("MODEL"));
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
}

TFrm_Impressions::~TFrm_Impressions() {
    if (m_dm.TblDescription1 && m_dm.TblDescription1->active()) m_dm.TblDescription1->close();
}

void TFrm_Impressions::fail(const QString& key, const QStringList& args) {
    m_doc.onFailure = onFailure;
    m_doc.fail(key, args);
}

QString TFrm_Impressions::designation() {
    return kv::composer::UnitDesignation(S, m_dm.S.ModeleHR, QStringLiteral("ORN"), m_doc.T(QStringLiteral("txt0925")),
                                         m_dm.S.DebitLS);
}

void TFrm_Impressions::useKit(kv::PdfKit* kit, bool counting, bool landscape) {
    m_doc.setKit(kit, counting);
    if (kit && landscape) {
        // The plan page's layout: 674.4 across and 467.6 down the landscape page.
        m_doc.echelleX = kit->pageWidth() / 674.4;
        m_doc.echelleY = kit->pageHeight() / 467.6;
    }
}

bool TFrm_Impressions::PrintOffrePDF(const QString& choix, int nochoix, bool LOT6) {
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    m_doc.beginJob();
    WaitCursor cursor;
    kv::doc::ReadHeaderSettings(m_doc, m_header);
    m_header.logoFile = m_doc.logoPrintFile();
    m_header.versionLine = m_doc.versionLine();
    m_header.rangeKey = QStringLiteral("txt0925");
    const bool landscape = nochoix == kPlan;
    auto setUp = [&](kv::PdfKit& kit) {
        kit.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        kit.setSmartStretch(false);
        kit.setTitle(choix);
    };
    {
        kv::PdfKit counter(kv::PdfKit::Mode::Count);
        setUp(counter);
        useKit(&counter, true, landscape);
        try {
            NbrePages = 1;
            if (!counter.beginDoc()) throw std::runtime_error(counter.lastError().toStdString());
            layoutDocument(choix, nochoix, LOT6);
            counter.endDoc();
        } catch (const std::exception& e) {
            useKit(nullptr, false, false);
            fail(QStringLiteral("txt9300"), {QString::fromUtf8(e.what())});
            return false;
        }
        NbrePages = counter.pageCount();
        useKit(nullptr, false, false);
    }
    setUp(AllBox1);
    useKit(&AllBox1, false, landscape);
    const QString target = AllBox1.channel() == kv::PdfKit::Channel::Pdf ? AllBox1.fileName() : AllBox1.printerName();
    if (!AllBox1.beginDoc()) {
        useKit(nullptr, false, false);
        fail(QStringLiteral("txt9301"), {QDir::toNativeSeparators(target), AllBox1.lastError()});
        return false;
    }
    try {
        layoutDocument(choix, nochoix, LOT6);
    } catch (const std::exception& e) {
        AllBox1.abort();
        useKit(nullptr, false, false);
        fail(QStringLiteral("txt9300"), {QString::fromUtf8(e.what())});
        return false;
    }
    useKit(nullptr, false, false);
    if (!AllBox1.endDoc()) {
        fail(QStringLiteral("txt9301"), {QDir::toNativeSeparators(target), AllBox1.lastError()});
        return false;
    }
    return true;
}

void TFrm_Impressions::layoutDocument(const QString& choix, int nochoix, bool LOT6) {
    NoPage = 1;
    PosCourante = PosBloc = 10;
    m_header.nbrePages = NbrePages;
    if (nochoix == kOffre || nochoix == kFicheTechnique) firstPage(choix, nochoix);
    if (nochoix == kOffre || nochoix == kFicheTechnique || nochoix == kBonCommande) {
        if (nochoix != kBonCommande) {
            m_doc.kit()->newPage();
            ++NoPage;
        }
        secondPage(choix, nochoix);
    }
    if (nochoix == kPlan) {
        planPage();
    } else if (LOT6 && kv::composer::CountSing(S, QStringLiteral("ZEK")) > 0) {
        m_doc.kit()->setOrientation(QPageLayout::Portrait);
        m_doc.kit()->newPage();
        ++NoPage;
        PosCourante = PosBloc = 10;
        certificatePage();
    }
}

void TFrm_Impressions::header(const QString& choix) {
    kv::composer::ComposerPageValues v;
    v.header = m_header;
    v.designation = designation();
    const QString arrow = kv::composer::ArrowName(S);
    if (!arrow.isEmpty()) v.arrowFile = m_doc.DrawingFile(arrow);
    const QString pdf = m_dm.profile().title + QStringLiteral("\\PDF");
    v.jpegQuality = m_dm.settings().readInteger(pdf, QStringLiteral("jpgquality"), 75);
    v.jpgDpi = m_dm.settings().readInteger(pdf, QStringLiteral("jpgdpi"), 200);
    kv::eco::DocContext c = ctx();
    kv::composer::PrintComposerHeader(c, S, v, choix, 10);
}

void TFrm_Impressions::breakIf(const QString& choix, int height) {
    kv::eco::DocContext c = ctx();
    if (!kv::doc::BreakNeeded(c, height)) return;
    kv::doc::NouvellePagePDF(c, m_doc.companyLineText(), [&] { header(choix); });
}

kv::doc::PriceView TFrm_Impressions::priceView() const {
    kv::doc::PriceView v;
    v.validityLeft = true;
    v.comment1Bottom = 38;
    v.comment2Bottom = 46;
    v.endGap = 2;
    v.ficheEndGap = 2;
    v.codeHeadingKey = QStringLiteral("txt0312");
    v.listFrame = 28;
    v.listAdvance = 30;
    v.showPrixAvecDetail = m_dm.S.ShowPrixAvecDetail;
    v.showPrixBrut = m_dm.S.ShowPrixBrut;
    v.ficheTechnique = m_dm.S.ChoixFicheTechnique;
    v.coeffRemise = m_dm.S.CoeffRemise;
    v.decimales = m_dm.S.Decimales;
    v.devise = m_dm.S.Devise;
    return v;
}

void TFrm_Impressions::firstPage(const QString& choix, int /*nochoix*/) {
    header(choix);
    {
        kv::eco::DocContext c = ctx();
        kv::doc::PrintDescriptionPDF(c, QStringLiteral("ORN"), PosCourante);
        kv::eco::DocPen(c).font(8);
    }
    const ModuleBlockHooks hooks = moduleBlockHooks().draw ? moduleBlockHooks() : OrnModuleBlockHooks(m_dm);
    for (const ModuleBlock& b : DispatchBlocks(S, S.Toiture, S.Socle)) {
        if (b.kind == BlockKind::HeaterControl) {
            const int n = int(m_doc.DescriptionLines(QStringLiteral("RKW")).size());
            breakIf(choix, 8 * (n + 1) + 2);
            kv::eco::DocContext c = ctx();
            kv::doc::PrintDescriptionPDF(c, QStringLiteral("RKW"), PosCourante, 2);
            continue;
        }
        if (!hooks.draw) continue;
        breakIf(choix, hooks.height ? hooks.height(S, b) : 0);
        const kv::TZEK_fans* fan = b.kind == BlockKind::Fan ? (b.extractFan ? &S.Ventilo2 : &S.Ventilo3) : nullptr;
        const QString caption = b.kind != BlockKind::Fan ? QString()
                                : b.captionKey.isEmpty()
                                    ? QStringLiteral(" ")
                                    : QStringLiteral("(") + m_doc.T(b.captionKey) + QStringLiteral(")");
        kv::eco::DocContext c = ctx();
        hooks.draw(c, S, b, fan, caption, PosCourante);
    }
    kv::eco::DocContext c = ctx();
    kv::doc::PrintCompanyLine(c, m_doc.companyLineText(), PosBloc);
}

void TFrm_Impressions::secondPage(const QString& choix, int /*nochoix*/) {
    PosCourante = PosBloc = 10;
    header(choix);
    breakIf(choix, kv::composer::ProductionHeight(S));
    {
        kv::eco::DocContext c = ctx();
        kv::composer::PrintProductionPDF(c, S, PosCourante);
    }
    const kv::doc::PriceView v = priceView();
    const int lines = std::min(S.NbLignes, kv::kMaxLignes);
    int n = 0;
    for (int j = 1; j <= lines; ++j) n += !S.Lignes[size_t(j)].libelle.isEmpty();
    if (n > 0) {
        // Code, designation, the line's amount (without the discount, which the block applies).
        const kv::PriceSettings ps{m_dm.S.Devise, m_dm.S.Taux, m_dm.S.Coeff, m_dm.S.CoeffNet, m_dm.S.Markup,
                                   m_dm.S.Decimales};
        const QString model = kv::composer::DisplayName(m_dm.S.ModeleHR, QStringLiteral("ORN"), m_doc.T(QStringLiteral("txt0925")));
        auto amount = [&](const kv::MyPrix& l) {
            return kv::doc::DocNum(l.prix) * ps.taux * ps.coeff * ps.markup;
        };
        QVector<QStringList> grid;
        for (int j = 1; j <= n; ++j) {
            const kv::MyPrix& l = S.Lignes[size_t(j)];
            const QString code = S.PE50 ? QStringLiteral("*") + l.codeid + QStringLiteral("*") : l.codeid;
            grid.push_back({code, model + l.libelle, l.prix.isEmpty() ? QStringLiteral("0") : kv::floatToStr(amount(l)),
                            m_dm.S.Devise});
        }
        double total = 0;
        for (int j = 1; j <= lines; ++j)
            if (!S.Lignes[size_t(j)].prix.isEmpty()) total += amount(S.Lignes[size_t(j)]);
        grid.push_back({QString(), QString(), kv::floatToStr(total), m_dm.S.Devise});
        breakIf(choix, 30 + 8 * n);
        kv::eco::DocContext c = ctx();
        kv::doc::PrintDetailPrixPDF(c, v, grid, PosCourante, n);
    }
    const QVector<kv::MyAccessories>& base = kv::AccessoiresBase(m_dm.S);
    const QVector<kv::MyAccessories>& option = kv::AccessoiresOption(m_dm.S);
    auto count = [](const QVector<kv::MyAccessories>& list) {
        int c = 0;
        for (const kv::MyAccessories& a : list) c += !a.quantite.isEmpty();
        return c;
    };
    const int nb = count(base);
    if (nb > 0) {
        breakIf(choix, 30 + 8 * nb);
        kv::eco::DocContext c = ctx();
        kv::doc::PrintOptionsPDF(c, v, base, base.size(), PosCourante, nb, true);
    }
    breakIf(choix, 48);
    {
        kv::doc::DocConditions cond = kv::doc::DocDm(m_dm).conditions();
        cond.devise = m_dm.S.Devise;
        kv::eco::DocContext c = ctx();
        kv::doc::PrintPrixPDF(c, v, cond, PosCourante);
    }
    const int no = count(option);
    if (no > 0) {
        breakIf(choix, 8 + 30 + 8 * no);
        kv::eco::DocContext c = ctx();
        kv::doc::PrintOptionsPDF(c, v, option, option.size(), PosCourante + 8, no, false);
    }
    kv::eco::DocContext c = ctx();
    kv::doc::PrintCompanyLine(c, m_doc.companyLineText(), PosBloc);
    kv::doc::PrintDisclaimerLines(c, std::nearbyint(30 * m_doc.echelleX));
}

void TFrm_Impressions::planPage() {
    kv::composer::PlanPageValues v;
    v.header = m_header;
    v.designation = designation();
    const QString arrow = kv::composer::ArrowName(S);
    if (!arrow.isEmpty()) v.arrowFile = m_doc.DrawingFile(arrow);
    v.msPicture = m_doc.DrawingFile(QStringLiteral("ms.wmf"));
    v.msbPicture = m_doc.DrawingFile(QStringLiteral("msb.wmf"));
    const QString pdf = m_dm.profile().title + QStringLiteral("\\PDF");
    v.jpegQuality = m_dm.settings().readInteger(pdf, QStringLiteral("jpgquality"), 75);
    v.jpgDpi = m_dm.settings().readInteger(pdf, QStringLiteral("jpgdpi"), 200);
    kv::eco::DocContext c = ctx();
    kv::composer::PrintComposerPlanPage(c, S, v);
}

void TFrm_Impressions::certificatePage() {
    const QString unit = kv::composer::DisplayName(m_dm.S.ModeleHR, QStringLiteral("ORN"), m_doc.T(QStringLiteral("txt0925")));
    kv::eco::CertificateData data = kv::eco::CertificateDataOf(m_dm, unit, m_doc.DrawingFile(QStringLiteral("logoPrint.bmp")));
    data.nonResidential = {QStringLiteral("txt0745"), QStringLiteral("txt0746")};
    data.residential = {QStringLiteral("txt0747"), QStringLiteral("txt0748")};
    const kv::eco::CertifLOT6Row row = kv::eco::ReadCertifLOT6(m_dm, QStringLiteral("TYPEHR"), m_dm.S.ModeleHR);
    kv::eco::DocContext c = ctx();
    kv::eco::PrintCertificatLOT6PDF(c, data, row, 10);
}

bool TFrm_Impressions::ExportOffreCSV(const QString& FileNamePath) {
    const kv::OffreCsvLists lists =
        kv::composer::ComposerCsvLists(S, kv::AccessoiresBase(m_dm.S), kv::AccessoiresOption(m_dm.S),
                                       kv::AccessoiresListe(m_dm.S).size(),
                                       [this](const QString& code) { return m_dm.IdM3forCSV(code); });
    kv::OffreCsvError e;
    if (lists.write(FileNamePath, e)) return true;
    fail(e.key, e.args);
    return false;
}

bool PrintOrnDocument(kv::TDM1& dm, const kv::quotation::DocumentJob& job, QString& error) {
    TFrm_Impressions f(dm);
    QString failure;
    f.onFailure = [&](const QString& t) {
        if (failure.isEmpty()) failure = t;
    };
    if (job.channel == kv::quotation::DocumentJob::Channel::Pdf) {
        f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
        f.AllBox1.setFileName(job.fileName);
        f.AllBox1.setWantShow(job.wantShow);
    } else {
        f.AllBox1.setChannel(kv::PdfKit::Channel::Printer);
        f.AllBox1.setPrinterName(job.printerName);
    }
    const bool ok = f.PrintOffrePDF(job.choix, job.nochoix, job.LOT6);
    if (!ok) error = failure;
    return ok;
}

bool ExportOrnCsv(kv::TDM1& dm, const QString& fileNamePath, QString& error) {
    TFrm_Impressions f(dm);
    QString failure;
    f.onFailure = [&](const QString& t) {
        if (failure.isEmpty()) failure = t;
    };
    const bool ok = f.ExportOffreCSV(fileNamePath);
    if (!ok) error = failure;
    return ok;
}

} // namespace orn
