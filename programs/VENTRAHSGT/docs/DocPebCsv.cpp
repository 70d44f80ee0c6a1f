// The energy-performance (PEB) certificate page and the CSV article lists.

#include "Src_Impressions.h"

#include <KvNumber.h>
#include <KvSys.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    picture(logoPrintFile(), 50, P + 11, 182, P + 40, true);
    font(8);
    for (int i = 0; i < 4; ++i)
        textRight(250, 430, P + 12 + 8 * i, settingUser(QStringLiteral("adresse") + QString::number(i + 1)));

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

namespace {
// Windows-1252: Latin-1 with the printable characters of 0x80..0x9F; the others become "?".
QByteArray toAnsi(const QString& s) {
    static const char16_t high[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                      0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    QByteArray out;
    out.reserve(s.size());
    for (QChar qc : s) {
        const char16_t c = qc.unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out.append(char(c));
            continue;
        }
        int code = -1;
        for (int i = 0; i < 32; ++i)
            if (high[i] != 0 && high[i] == c) code = 0x80 + i;
        out.append(code >= 0 ? char(code) : '?');
    }
    return out;
}

bool writeAll(const QString& file, const QByteArray& content, QString& error) {
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly)) {
        error = f.errorString();
        return false;
    }
    if (f.write(content) != content.size()) {
        error = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        error = f.errorString();
        return false;
    }
    return true;
}
} // namespace

bool TFrm_Impressions::ExportOffreCSV(const QString& FileNamePath) {
    snapshot();
    const QString header = QStringLiteral("Codeid; Qty; Description; Mounted");
    // The importer splits on ";": a ";" of a description becomes ",". Nothing is quoted.
    auto field = [](QString s) { return s.replace(u';', u','); };
    auto line = [&](const QString& code, const QString& desc, const QString& monte) {
        return m_dm.IdM3forCSV(code) + QStringLiteral(";1;") + field(desc) + QStringLiteral(";") + field(monte);
    };
    auto gridLines = [&](const QVector<QStringList>& g, QStringList& out) {
        const int n = countCodes(g);
        for (int r = 0; r < n; ++r) out << line(cell(g, r, 0), cell(g, r, 1), cell(g, r, 5));
    };
    bool badQuantity = false;
    QString badText, badId;
    auto accessoryLines = [&](const QVector<MyAccessories>& list, QStringList& out) {
        const int n = countWithQuantity(list);
        for (int i = 0; i < n; ++i) {
            const MyAccessories& a = list[size_t(i)];
            int q = 0;
            if (!kv::tryStrToInt(a.quantite, q) || q < 0) {
                if (!badQuantity) { badText = a.quantite; badId = a.id; }
                badQuantity = true;
                continue;
            }
            for (int k = 0; k < q; ++k) out << line(a.id, a.libelle, a.monte);
        }
    };

    QStringList base{header};
    gridLines(m_detail, base);
    accessoryLines(m_st.AccessoiresBase, base);
    if (BAExterne) gridLines(m_ba, base);
    QStringList option{header};
    const int no = countWithQuantity(m_st.AccessoiresHorsBase);
    if (no > 0) accessoryLines(m_st.AccessoiresHorsBase, option);
    if (badQuantity) {
        fail(QStringLiteral("txt9303"), {badText, badId});
        return false;
    }
    auto content = [&](const QStringList& lines) {
        QByteArray b;
        for (const QString& l : lines) b += toAnsi(l) + "\r\n";
        return b;
    };
    const QString baseFile = FileNamePath + QStringLiteral("_IdBase.csv");
    const QString optionFile = FileNamePath + QStringLiteral("_IdOption.csv");
    QString error;
    if (!writeAll(baseFile, content(base), error)) {
        fail(QStringLiteral("txt9302"), {QDir::toNativeSeparators(baseFile), error});
        return false;
    }
    if (no > 0) {
        if (!writeAll(optionFile, content(option), error)) {
            fail(QStringLiteral("txt9302"), {QDir::toNativeSeparators(optionFile), error});
            return false;
        }
    } else if (QFileInfo::exists(optionFile) && !QFile::remove(optionFile)) {
        // A list of an earlier quotation would be imported with this one.
        fail(QStringLiteral("txt9302"), {QDir::toNativeSeparators(optionFile), QFile(optionFile).errorString()});
        return false;
    }
    return true;
}

} // namespace hsgt
