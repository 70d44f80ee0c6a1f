// The energy-performance (PEB) certificate page and the CSV article lists.

#include "Src_Impressions.h"

#include <DocCsv.h>

#include <KvNumber.h>
#include <KvSys.h>
#include <OffreCsv.h>

#include <cmath>

namespace hsgt {

// ---------------------------------------------------------------------------------------
// PEB certificate

QString TFrm_Impressions::BoolToTranslatedStr(bool Val, int /*IdLangue*/) {
    return T(Val ? QStringLiteral("txt0086") : QStringLiteral("txt0087"));
}

QString TFrm_Impressions::BoolToCourant(bool Val, int IdLangue) {
    if (IdLangue == 2) return Val ? QStringLiteral("Continu") : QStringLiteral("Alternatif");
    if (IdLangue == 3) return Val ? QStringLiteral("Gelijkstroom") : QStringLiteral("Wisselstroom");
    return Val ? QStringLiteral("DC") : QStringLiteral("AC");
}

namespace {
bool boolOf(const QVariant& v) {
    const QString s = v.toString().trimmed();
    return s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}
} // namespace

void TFrm_Impressions::PrintCertificatPEBPDF(int start) {
    // The certificate row of the unit's article code; none: empty texts and "no".
    QVariantMap row;
    try {
        auto& q = m_dm.QryCertif1();
        q.close();
        q.setSql(QStringLiteral("SELECT * FROM CertifPEB WHERE CODEID=:codeid"));
        q.setParam(QStringLiteral("codeid"), cell(m_detail, 0, 0));
        q.open();
        if (!q.eof())
            for (const QString& c : q.rows().columns) row.insert(c.toUpper(), q.value(c));
        q.close();
    } catch (const kv::db::DbError&) {
    }
    auto col = [&](const char* name) { return row.value(QString::fromLatin1(name).toUpper()).toString(); };
    auto flag = [&](const char* name) { return boolOf(row.value(QString::fromLatin1(name).toUpper())); };
    const int langue = m_dm.LangueID();

    double P = start;
    picture(m_doc.logoPrintFile(), 50, P + 11, 182, P + 40, true);
    font(8);
    for (int i = 0; i < 4; ++i)
        textRight(250, 430, P + 12 + 8 * i, m_doc.settingUser(QStringLiteral("adresse") + QString::number(i + 1)));

    P += 60;
    font(18, true);
    m_kit->setBrush(kv::kitcolor::white, true);
    auto cellRect = [&](double x1, double y1, double x2, double y2) {
        m_kit->rectangle(X(x1) + 3, Y(y1) + 3, X(x2) - 3, Y(y2) - 3);
    };
    cellRect(50, P, 430, P + 20);
    {
        // A long designation is set smaller so that the title stays inside its cell.
        const QString title = T(QStringLiteral("txt0673")) + QStringLiteral(" ") + cell(m_detail, 0, 1);
        double size = 18;
        while (size > 8 && m_kit->textWidth(title) > X(430) - X(50) - 12) m_kit->setFontSize(--size);
        m_kit->textRect(X(50), Y(P), X(430), Y(P + 20), title, kv::HAlign::Center, kv::VAlign::Middle);
    }

    font(11);
    P += 40;
    m_kit->textRect(X(50), Y(P), X(430), Y(P + 40), T(QStringLiteral("txt0674")), kv::HAlign::Left, kv::VAlign::Top);

    P += 30;
    struct R { const char* key; QString value; };
    const R rows[9] = {
        {"txt0675", col("TYPE_SYST_VENT")},
        {"txt0676", BoolToTranslatedStr(flag("ALIM_MECA"), langue)},
        {"txt0677", BoolToTranslatedStr(flag("EVAC_MECA"), langue)},
        {"txt0678", BoolToTranslatedStr(flag("MES_DEBIT_IN"), langue)},
        {"txt0679", BoolToTranslatedStr(flag("MES_DEBIT_OUT"), langue)},
        {"txt0680", BoolToTranslatedStr(flag("BYPASS"), langue)},
        {"txt0681", BoolToTranslatedStr(flag("BYPASS100"), langue)},
        {"txt0682", BoolToCourant(flag("TYPE_COURANT"), langue)},
        {"txt0705", col("WmaxFANS")},
    };
    for (int r = 1; r <= 9; ++r) {
        const double y1 = P + 20 * (r - 1), y2 = P + 20 * r;
        m_kit->setBrush(r % 2 ? kv::kitcolor::btnFace : kv::kitcolor::silver, true);
        cellRect(50, y1, 360, y2);
        cellRect(360, y1, 430, y2);
        m_kit->textRect(X(55), Y(y1), X(355), Y(y2), T(QString::fromLatin1(rows[r - 1].key)), kv::HAlign::Left, kv::VAlign::Middle);
        m_kit->textRect(X(360), Y(y1), X(430), Y(y2), rows[r - 1].value, kv::HAlign::Center, kv::VAlign::Middle);
    }

    P += 200;
    m_kit->setBrush(kv::kitcolor::gray, true);
    cellRect(50, P, 430, P + 20);
    {
        kv::PdfFont f;
        f.size = 11;
        f.bold = true;
        f.color = kv::kitcolor::white;
        m_kit->setFont(f);
        m_kit->textRect(X(50), Y(P), X(430), Y(P + 20), T(QStringLiteral("txt0683")) + QStringLiteral(" (*)"),
                        kv::HAlign::Center, kv::VAlign::Middle);
    }
    font(11);
    P += 20;
    QString flows[4];
    {
        bool stop = false;
        for (int k = 0; k < 4 && !stop; ++k) {
            int v = 0;
            if (!kv::tryStrToInt(col(QStringLiteral("DEBIT%1").arg(k + 1).toLatin1().constData()), v)) {
                stop = true; // the airflow column stops at the first text that is no integer
                break;
            }
            flows[k] = QString::number(m_dm.DebitLS() ? kv::lsFromM3h(v) : v);
        }
    }
    for (int j = 0; j <= 4; ++j) {
        const double y1 = P + 20 * j, y2 = P + 20 * (j + 1);
        m_kit->setBrush(j % 2 == 0 ? kv::kitcolor::btnFace : kv::kitcolor::silver, true);
        cellRect(50, y1, 240, y2);
        cellRect(240, y1, 430, y2);
        QString a, b;
        if (j == 0) {
            a = T(QStringLiteral("txt0020")) + (m_dm.DebitLS() ? QStringLiteral(" (l/s)") : QStringLiteral(" (m\u00B3/h)"));
            b = T(QStringLiteral("txt0684")) + QStringLiteral(" (%)");
        } else {
            a = flows[j - 1];
            b = col(QStringLiteral("REND%1").arg(j).toLatin1().constData());
        }
        m_kit->textRect(X(50), Y(y1), X(240), Y(y2), a, kv::HAlign::Center, kv::VAlign::Middle);
        m_kit->textRect(X(240), Y(y1), X(430), Y(y2), b, kv::HAlign::Center, kv::VAlign::Middle);
    }
    m_kit->setBrush(kv::kitcolor::white, false);

    P += 110;
    m_kit->textRect(X(20), Y(P + 10), X(45), Y(P + 30), QStringLiteral("(*)"), kv::HAlign::Right, kv::VAlign::Top);
    const QString labo = col("Labo").trimmed().toUpper();
    QString p1, p2;
    if (labo == QLatin1String("LABOEXTERNE")) {
        p1 = T(QStringLiteral("txt0685"));
        p2 = T(QStringLiteral("txt0686"));
    } else if (labo == QLatin1String("KVG")) {
        p1 = T(QStringLiteral("txt0691"));
        p2 = T(QStringLiteral("txt0692")) + T(QStringLiteral("txt0693"));
    }
    // Another laboratory value: no footnote paragraphs.
    auto paragraph = [&](double y1, double y2, const QString& s) {
        if (s.isEmpty()) return;
        const QStringList lines = m_kit->wrapText(s, X(430) - X(50));
        double y = Y(y1);
        for (const QString& l : lines) {
            m_kit->textOut(X(50), y, l);
            y += m_kit->textHeight();
        }
        (void)y2;
    };
    paragraph(P + 10, P + 30, p1);
    paragraph(P + 35, P + 75, p2);
    m_kit->textRect(X(50), Y(P + 85), X(430), Y(P + 95),
                    T(QStringLiteral("txt0687")) + QStringLiteral(" ") + kv::Clock::now().date().toString(QStringLiteral("dd/MM/yyyy")),
                    kv::HAlign::Left, kv::VAlign::Top);
    font(8);
    PosBloc = int(P + 95);
}

// ---------------------------------------------------------------------------------------
// CSV article lists

bool TFrm_Impressions::ExportOffreCSV(const QString& FileNamePath) {
    snapshot();
    kv::OffreCsvError error;
    if (!kv::doc::ExportOffreCSV(m_dm, m_detail, m_ba, BAExterne, m_st.AccessoiresBase,
                                 countWithQuantity(m_st.AccessoiresBase), m_st.AccessoiresHorsBase,
                                 countWithQuantity(m_st.AccessoiresHorsBase), FileNamePath, error)) {
        fail(error.key, error.args);
        return false;
    }
    return true;
}

} // namespace hsgt
