#include "Src_Tm.h"

#include <Src_DM1.h>

#include <QFrame>

namespace kv::fanunit {

namespace {
const QColor Red(255, 0, 0), Navy(0, 0, 128), Green(0, 128, 0), Maroon(128, 0, 0);

QLabel* coloured(QLabel* l, const QColor& c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
    return l;
}

QFrame* line(QWidget* parent, int x, int y, int w, int h)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(w > h ? QFrame::HLine : QFrame::VLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(x, y, std::max(w, 2), std::max(h, 2));
    return f;
}
} // namespace

const std::array<const char*, 8>& TFrm_Tm::keys()
{
    static const std::array<const char*, 8> k = {"txt0244", "txt0245", "txt0246", "txt0247",
                                                  "txt0196", "txt0248", "txt0249", "txt0250"};
    return k;
}

TFrm_Tm::TFrm_Tm(TDM1& dm, QWidget* parent) : ProgramForm(dm, QStringLiteral("Frm_Tm"), 324, 219, parent)
{
    setWindowTitle(QStringLiteral("Tm ?"));
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(0, 0, 324, 219);
    QFont bold = font();
    bold.setBold(true);
    panel->setFont(bold);
    // The formula line.
    struct Term {
        const char* text;
        int x;
        QColor colour;
        bool own;
    };
    const Term terms[] = {{"Tm ", 24, Red, true},      {" = ", 46, QColor(), false}, {"130 °C", 62, Navy, true},
                          {"-", 105, QColor(), false}, {"10 °C", 112, Green, true},  {"-", 149, QColor(), false},
                          {"dT °C", 158, Maroon, true}};
    for (const Term& t : terms) {
        QLabel* l = label(QString(), QString::fromUtf8(t.text), t.x, 12, -1, 14, panel);
        if (t.own)
            coloured(l, t.colour);
    }
    // The explanation frames, lowest and widest first is the Tm term.
    struct Box {
        int left, top, width;
        QColor colour;
        int firstLabel; // index into explanations
    };
    // (the dT frame reaches 10 px further left than the design: its texts need 150 px, the
    // Dutch "Eigen temperatuurstijging" among them)
    const Box boxes[] = {{155, 42, 160, Maroon, 6}, {120, 82, 195, Green, 4}, {75, 122, 240, Navy, 2},
                         {25, 162, 290, Red, 0}};
    const int labelWidths[] = {150, 185, 230, 280};
    int b = 0;
    for (const Box& box : boxes) {
        auto* frame = new QFrame(panel);
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Raised);
        frame->setGeometry(box.left, box.top, box.width, 35);
        for (int k = 0; k < 2; ++k) {
            QLabel* l = label(QStringLiteral("Label%1").arg(box.firstLabel + k + 1), QString(), box.left + 5,
                              box.top + 4 + 14 * k, labelWidths[b], 14, panel);
            explanations[size_t(box.firstLabel + k)] = coloured(l, box.colour);
        }
        ++b;
    }
    // Connectors under each term down to its frame.
    line(panel, 21, 26, 25, 1);
    line(panel, 33, 26, 1, 136);
    line(panel, 66, 26, 35, 1);
    line(panel, 83, 26, 1, 96);
    line(panel, 112, 26, 35, 1);
    line(panel, 129, 26, 1, 56);
    line(panel, 156, 26, 35, 1);
    line(panel, 173, 26, 1, 16);
}

void TFrm_Tm::FormActivate()
{
    TDM1& dm = tdm1();
    dm.setLangueID(dm.settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1));
    for (size_t k = 0; k < keys().size(); ++k)
        caption(explanations[k], QString::fromLatin1(keys()[k]));
}

} // namespace kv::fanunit
