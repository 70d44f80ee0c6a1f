/*
 * Runs the panel on which an external coil is chosen with its side parts, valve kit and pump, and
 * shows the section drawing and the price lines for those choices. Opening the panel sets which
 * applications are allowed, then runs the click handlers. The handlers that alter the picture meet
 * in drawFromChoices, which works out rows and places, shows the pictures and ends in PrixBA.
 * Offsets, strip and optional replacements for pricing, hints and closing come from the rules
 * member. Results shared with the form, such as the stored coils, the side widths and the price
 * grid, are kept in the catalogue's S.
 */
#include "CatalogueCoilPanel.h"
#include <CatalogueText.h>

#include "CatalogueFormParts.h"
#include "CataloguePrices.h"

#include <KvUi.h>
#include <Src_DM1.h>
#include <ZoneHover.h>

#include <QFile>
#include <QSignalBlocker>

namespace kv {

// Gives the picture name and width of the first matching row. A negative number, which coilNumber
// returns for a model without a coil base, ends here without a query. Database errors pass through
// to the caller; drawingOfChoices catches them.
std::optional<CatalogueDrawing> catalogueDrawing(TDM1& dm, int nodessin, int zone) {
    if (nodessin < 0) return std::nullopt;
    const auto r = dm.KalvorGroupSession.select(dm.profile().databaseName,
        QStringLiteral("SELECT DESSIN, LARG FROM dessins WHERE NODESSIN=:n AND ZONE=:z"),
        {{QStringLiteral("n"), nodessin}, {QStringLiteral("z"), zone}});
    if (r.rows.empty()) return std::nullopt;
    return CatalogueDrawing{r.rows[0][0].toString(), r.rows[0][1].toInt()};
}

// The existence check is made on the path that pictureFile returns, not on the .wmf name built
// here. An empty result tells showPicture that there is nothing to draw.
QString catalogueDrawingFile(TDM1& dm, const QString& dessin) {
    const QString real = TDM1::pictureFile(dm.programFolder() + QStringLiteral("Drawings/") + dessin + QStringLiteral(".wmf"));
    return QFile::exists(real) ? real : QString();
}

namespace {
ui::KvRadioGroup* coilGroup(QWidget* p, const char* name, const QStringList& items, const QRect& r) {
    auto* g = new ui::KvRadioGroup(QString::fromLatin1(name), QString(), items, 1, p);
    g->setGeometry(r);
    return g;
}
} // namespace

// The captions given here are also the fallbacks Langue keeps for texts without a translation. The
// panel takes the form's size at this moment and ends with lower(), so it starts behind the form's
// other controls.
CatalogueCoilPanel::CatalogueCoilPanel(CatalogueData& cat, QWidget* form)
    : QWidget(form), m_cat(cat), m_dm(cat.dm()) {
    setObjectName(QStringLiteral("PanelLPBA"));
    setGeometry(0, 0, form->width(), form->height());
    setAutoFillBackground(true);
    wwRadioGroupBAC = coilGroup(this, "wwRadioGroupBAC",
        {"Post-heating (2r)", "Post-heating (4r)", "Post-cooling", "DX", "DX reversible", "Reversible", "Reversible DX"},
        QRect(20, 40, 220, 180));
    wwRadioGroupBAL = coilGroup(this, "wwRadioGroupBAL", {"None", "MS", "MS30", "SC", "ER"}, QRect(20, 240, 110, 130));
    wwRadioGroupBAR = coilGroup(this, "wwRadioGroupBAR", {"None", "MS", "MS30", "SC", "ER"}, QRect(130, 240, 110, 130));
    wwRadioGroupBAV3V = coilGroup(this, "wwRadioGroupBAV3V", {"Aucun", "Kit V3V+SMO+kit EBA", "Kit EBA control"},
                                  QRect(780, 40, 220, 90));
    wwRadioGroupBAVEX = coilGroup(this, "wwRadioGroupBAVEX", {"Inside", "Outside"}, QRect(780, 140, 220, 60));
    wwRadioGroupBAVEX->hide();
    wwCheckBoxBAPompe = new QCheckBox(this);
    wwCheckBoxBAPompe->setObjectName(QStringLiteral("wwCheckBoxBAPompe"));
    wwCheckBoxBAPompe->setGeometry(780, 210, 220, 17);
    PanelDessinLPBA = new QWidget(this);
    PanelDessinLPBA->setObjectName(QStringLiteral("PanelDessinLPBA"));
    PanelDessinLPBA->setGeometry(259, 250, 500, 172);
    ImageBAL = new ui::Image(QStringLiteral("ImageBAL"), PanelDessinLPBA);
    // The side pictures start at the widths kept in the session, which drawFromChoices writes back
    // after each redraw.
    ImageBAL->setGeometry(0, 0, m_cat.S.ImageBALWidth, 172);
    ImageBAC = new ui::Image(QStringLiteral("ImageBAC"), PanelDessinLPBA);
    ImageBAC->setGeometry(22, 0, 456, 150);
    ImageBAR = new ui::Image(QStringLiteral("ImageBAR"), PanelDessinLPBA);
    ImageBAR->setGeometry(478, 0, m_cat.S.ImageBARWidth, 172);
    ImageDessinBAVEX = new ui::Image(QStringLiteral("ImageDessinBAVEX"), PanelDessinLPBA);
    ImageDessinBAVEX->setGeometry(22, 150, 456, 22);
    for (ui::Image* i : {ImageBAC, ImageBAL, ImageBAR}) i->setScaledContents(true);
    StringGridBA = new ui::StringGrid(QStringLiteral("StringGridBA"), 6, 8, this);
    StringGridBA->setGeometry(20, 500, 980, 150);
    stylePriceGrid(*StringGridBA);
    BitBtnWithColor4 = new QPushButton(QStringLiteral("Fermer"), this);
    BitBtnWithColor4->setObjectName(QStringLiteral("BitBtnWithColor4"));
    BitBtnWithColor4->setGeometry(820, 700, 180, 30);

    wwRadioGroupBAC->OnChange = [this](QObject*) { wwRadioGroupBACChange(); };
    wwRadioGroupBAC->OnClick = [this](QObject*) { wwRadioGroupBACClick(); };
    wwRadioGroupBAL->OnClick = [this](QObject*) { wwRadioGroupBALClick(); };
    wwRadioGroupBAR->OnClick = [this](QObject*) { wwRadioGroupBARClick(); };
    // The valve kit and the pump change no picture, so they go straight to the prices; the side
    // and application clicks redraw first and reach PrixBA from there.
    wwRadioGroupBAV3V->OnClick = [this](QObject*) { PrixBA(); };
    wwRadioGroupBAVEX->OnClick = [this](QObject*) { wwRadioGroupBAVEXClick(); };
    connect(wwCheckBoxBAPompe, &QCheckBox::toggled, this, [this] { PrixBA(); });
    connect(BitBtnWithColor4, &QPushButton::clicked, this, [this] { BitBtnWithColor4Click(); });

    // Picture hints on the hint timer: each move stops it, sets the hint and starts it again.
    auto hover = [this](ui::Image* image, std::function<QString()> hint) {
        auto* h = new zones::ZoneHover(this, image, this);
        h->edit()->setObjectName(image->objectName() + QStringLiteral("Zone"));
        m_hovers.push_back(h);
        // The hint is passed as a function and called on each move, so it follows the choice made
        // at that moment and not the one at construction.
        image->OnMouseMove = [h, hint](int, int) {
            h->stopHint();
            h->setHint(hint());
        };
    };
    hover(ImageBAC, [this] { return hintBAC(); });
    hover(ImageBAL, [this] { return hintSide(wwRadioGroupBAL); });
    hover(ImageBAR, [this] { return hintSide(wwRadioGroupBAR); });
    hover(ImageDessinBAVEX, [this] { return hintBAVEX(); });
    lower();
}

void CatalogueCoilPanel::Langue() {
    auto t = [this](const char* k, const QString& fallback) {
        return m_dm.findText(QString::fromLatin1(k)).value_or(fallback);
    };
    // Trimming before framing keeps the spaces at one on each side when the fallback is a title
    // that an earlier call has already framed.
    auto framed = [](const QString& s) { return u' ' + s.trimmed() + u' '; };
    wwRadioGroupBAVEX->setTitle(framed(t("txt0535", wwRadioGroupBAVEX->title())));
    wwRadioGroupBAVEX->setItemText(0, t("txt0528", wwRadioGroupBAVEX->itemText(0)));
    wwRadioGroupBAVEX->setItemText(1, t("txt0529", wwRadioGroupBAVEX->itemText(1)));
    for (ui::KvRadioGroup* g : {wwRadioGroupBAL, wwRadioGroupBAR, wwRadioGroupBAV3V})
        g->setItemText(0, t("txt0519", g->itemText(0)));
    wwRadioGroupBAC->setTitle(t("txt0148", wwRadioGroupBAC->title()));
    // The fallback is a fixed word and not the present item text: that text already ends in its
    // row count, so a second call would give "Post-heating (2r) (2r)".
    const QString coil = t("txt0149", QStringLiteral("Post-heating"));
    wwRadioGroupBAC->setItemText(0, coil + QStringLiteral(" (2r)"));
    wwRadioGroupBAC->setItemText(1, coil + QStringLiteral(" (4r)"));
    // The five keys go to items 2 to 6 in this order, so the list must keep the order of the items
    // made in the constructor.
    int i = 2;
    for (const char* k : {"txt0150", "txt0151", "txt0152", "txt0881", "txt0882"}) {
        wwRadioGroupBAC->setItemText(i, t(k, wwRadioGroupBAC->itemText(i)));
        ++i;
    }
    wwCheckBoxBAPompe->setText(t("txt0878", wwCheckBoxBAPompe->text()));
    BitBtnWithColor4->setText(t("txt0029", BitBtnWithColor4->text())); // the hot-key mark kept
}

// Models in erOnlySideModels may use just item 4 (ER) on both sides, and it is selected for them.
// Other models get items 0 to 3: a leftover 4 falls back to 0, while a choice such as 2 is kept.
void CatalogueCoilPanel::AfficherCacherSingularites() {
    const bool small = m_cat.profile().erOnlySideModels.contains(m_dm.S.ModeleHR);
    for (ui::KvRadioGroup* g : {wwRadioGroupBAL, wwRadioGroupBAR}) {
        for (int i = 0; i < 4; ++i) g->setItemEnabled(i, !small);
        g->setItemEnabled(4, small);
        if (small) g->setItemIndex(4);
        else if (g->itemIndex() == 4) g->setItemIndex(0);
    }
}

// Item 0, or no selection (-1), means no external coil: both stored coils are emptied and the
// panel is not opened.
void CatalogueCoilPanel::externalCoilChosen(int item) {
    if (item > 0) {
        showForExternalCoil(item);
        return;
    }
    m_cat.S.Mybatterie[iBatterieExterne1] = m_cat.S.Mybatterie[iBatterieExterne2] = Mybatterie{};
}

// Prepares the choices for the kind of external coil, then shows the panel. The side options are
// settled first because bringToFront draws from them. Item 1 offers applications 0, 1 and 3, item
// 2 offers 2 and 4, and higher items offer 5 and 6.
void CatalogueCoilPanel::showForExternalCoil(int item) {
    AfficherCacherSingularites();
    wwRadioGroupBAC->setItemText(0, m_dm.findText(QStringLiteral("txt0149")).value_or(QStringLiteral("Post-heating")) +
                                        QStringLiteral(" (2r)"));
    std::vector<int> on;
    int select = 0;
    const bool pump = item != 1;
    const CatalogueModel* size = m_cat.profile().model(m_dm.S.ModeleHR);
    // A model missing from the profile counts as having the two-row coil. Without that coil,
    // application 0 (2r) is left out and the selection starts at 1 (4r).
    const bool twoRows = !size || size->twoRowCoil;
    if (item == 1) {
        on = twoRows ? std::vector<int>{0, 1, 3} : std::vector<int>{1, 3};
        select = twoRows ? 0 : 1;
    } else if (item == 2) on = {2, 4}, select = 2;
    else on = {5, 6}, select = 5;
    for (int i = 0; i < wwRadioGroupBAC->count(); ++i)
        wwRadioGroupBAC->setItemEnabled(i, std::find(on.begin(), on.end(), i) != on.end());
    wwRadioGroupBAC->setItemIndex(select);
    // When the rules have a pump offset, wwRadioGroupBACClick sets this box again during
    // bringToFront. Both agree on the preselected application: 0 and 1 give no pump, 2 and 5 give
    // one.
    wwCheckBoxBAPompe->setEnabled(pump);
    wwCheckBoxBAPompe->setChecked(pump);
    bringToFront();
}

// The click handlers are called directly so that valve kit, pump, drawing and prices match the
// choices even when no index has changed since the last opening.
void CatalogueCoilPanel::bringToFront() {
    raise();
    m_front = true;
    if (onFront) onFront(true);
    wwRadioGroupBALClick();
    wwRadioGroupBACClick();
    wwRadioGroupBARClick();
}

// Only the stacking changes: the choices stay in the controls and the price grid stays in the
// session for the form to use.
void CatalogueCoilPanel::sendBack() {
    lower();
    m_front = false;
    if (onFront) onFront(false);
}

// Adds the offset to the model's coil base, so a base of 200 and an offset of 3 give 203. An
// unknown model or a negative base gives -1, which callers pass on as "no drawing".
int CatalogueCoilPanel::coilNumber(int offset) const {
    const CatalogueModel* m = m_cat.profile().model(m_cat.dm().S.ModeleHR);
    return m && m->coilBase >= 0 ? m->coilBase + offset : -1;
}

// Works out rows and rectangles from the choices without changing a widget; drawFromChoices
// applies them.
CoilSectionDrawing CatalogueCoilPanel::drawingOfChoices() const {
    CoilSectionDrawing d;
    // A failed lookup is reported and becomes an empty row, so the other parts of the section are
    // still looked up and drawn.
    auto row = [this](int nodessin) {
        try {
            return catalogueDrawing(m_dm, nodessin, 0);
        } catch (const std::exception& e) {
            m_dm.reportError(QString::fromUtf8(e.what()));
            return std::optional<CatalogueDrawing>{};
        }
    };
    const int app = wwRadioGroupBAC->itemIndex();
    // The range test protects the index into the seven application offsets; no selection (-1) ends
    // as an empty row.
    d.coilRow = row(app >= 0 && app < 7 ? coilNumber(rules.applicationOffsets[size_t(app)]) : -1);
    const int l = wwRadioGroupBAL->itemIndex(), r = wwRadioGroupBAR->itemIndex();
    d.leftRow = row(l >= 0 ? coilNumber(rules.leftOffset + l) : -1);
    d.rightRow = row(r >= 0 ? coilNumber(rules.rightOffset + r) : -1);
    const int strip = rules.stripHeight;
    if (drawingArea) {
        // The frame by model: the coil 100 pixels in from each side, the mounting strip under
        // or over it.
        d.area = drawingArea(m_dm.S.ModeleHR);
        const int w = d.area.width(), h = d.area.height();
        // With an area of 656 by 172 and a strip of 22, the coil is 456 by 150 at x 100. A strip
        // on top moves the coil down to y 22 and spans the full 656; a strip below is 456 wide at
        // y 150.
        d.coil = rules.stripOnTop ? QRect(100, strip, w - 200, h - strip) : QRect(100, 0, w - 200, h - strip);
        d.strip = rules.stripOnTop ? QRect(0, 0, w, strip) : QRect(100, h - strip, w - 200, strip);
    } else {
        d.area = PanelDessinLPBA->geometry();
        d.coil = ImageBAC->geometry();
        d.strip = ImageDessinBAVEX->geometry();
    }
    // A side picture is half its drawing's width wide.
    const int lw = d.leftRow ? d.leftRow->larg / 2 : 0, rw = d.rightRow ? d.rightRow->larg / 2 : 0;
    const int w = d.area.width(), h = d.area.height();
    const int c = rules.sideColumn;
    if (c > 0) {
        // Sides against the coil inside their columns, clear of the strip.
        const int top = rules.stripOnTop ? strip : 0;
        // The left picture ends where its column ends and the right one starts where its column
        // starts. With a column of 100 and a drawing 60 wide, the left picture is 30 wide and runs
        // from x 70 to 100.
        d.left = QRect(c - lw, top, lw, h - strip);
        d.right = QRect(w - c, top, rw, h - strip);
    } else {
        // Without a column the sides sit on the outer edges of the area and take its full height,
        // strip included.
        d.left = QRect(0, 0, lw, h);
        d.right = QRect(w - rw, 0, rw, h);
    }
    return d;
}

// Places the image and fills it from the render cache. The last argument receives the name of the
// drawing on show, or an empty text when there is no row, no file, no room or the load fails.
void CatalogueCoilPanel::showPicture(ui::Image* image, const QRect& place, const std::optional<CatalogueDrawing>& row,
                                     QString& shown) {
    image->setGeometry(place);
    const QString file = row ? catalogueDrawingFile(m_dm, row->dessin) : QString();
    shown = file.isEmpty() ? QString() : row->dessin;
    if (file.isEmpty() || place.width() <= 0 || place.height() <= 0) {
        // Nothing to draw there (a side at none, a missing drawing).
        image->clear();
        return;
    }
    // The size is part of the key because a picture is rendered for its place: the same file at
    // 456x150 and at another size makes two entries.
    const QString key = file + QStringLiteral("|%1x%2").arg(place.width()).arg(place.height());
    auto it = m_renders.find(key);
    if (it == m_renders.end()) {
        // A failed load adds nothing to the cache, so the next redraw tries the file again.
        try {
            // The section pictures are stretched over their place: drawn at that size, not scaled after.
            it = m_renders.emplace(key, ui::loadPicture(file, place.size(), Qt::IgnoreAspectRatio)).first;
        } catch (const std::exception&) {
            image->clear();
            shown.clear();
            return;
        }
    }
    image->setPixmap(it->second);
}

// Applies one computed drawing to the widgets, then prices the same choices, so picture and grid
// change together.
void CatalogueCoilPanel::drawFromChoices() {
    const CoilSectionDrawing d = drawingOfChoices();
    PanelDessinLPBA->setGeometry(d.area);
    ImageDessinBAVEX->setGeometry(d.strip);
    showPicture(ImageBAC, d.coil, d.coilRow, pictureBAC);
    showPicture(ImageBAL, d.left, d.leftRow, pictureBAL);
    showPicture(ImageBAR, d.right, d.rightRow, pictureBAR);
    m_cat.S.ImageBALWidth = d.left.width();
    m_cat.S.ImageBARWidth = d.right.width();
    // Mounted inside: the mounting strip shows the background only.
    if (wwRadioGroupBAVEX->itemIndex() == 0) ImageDessinBAVEX->clear();
    PrixBA();
}

void CatalogueCoilPanel::wwRadioGroupBACClick() {
    // The application's valve kit and coil pump, then the section drawn and priced.
    const int i = wwRadioGroupBAC->itemIndex();
    // Items 3, 4 and 6 are the DX applications: the V3V kit (item 1) is disabled for them and item
    // 2 is preselected. The others start on item 1. A click on the application thus replaces an
    // earlier valve choice.
    const bool ebaOnly = i == 3 || i == 4 || i == 6;
    wwRadioGroupBAV3V->setItemEnabled(1, !ebaOnly);
    {
        // The handler is taken off while the index is set, so PrixBA does not run with the pump
        // still in its former state, and is then put back.
        auto click = std::move(wwRadioGroupBAV3V->OnClick);
        wwRadioGroupBAV3V->OnClick = nullptr;
        wwRadioGroupBAV3V->setItemIndex(ebaOnly ? 2 : 1);
        wwRadioGroupBAV3V->OnClick = std::move(click);
    }
    if (rules.pumpOffset >= 0) {
        const bool pump = i > 1;
        // The blocker keeps toggled from pricing here; drawFromChoices below prices once, with
        // valve kit and pump both settled.
        const QSignalBlocker b(wwCheckBoxBAPompe);
        wwCheckBoxBAPompe->setEnabled(pump);
        wwCheckBoxBAPompe->setChecked(pump);
    }
    drawFromChoices();
}

void CatalogueCoilPanel::wwRadioGroupBALClick() { drawFromChoices(); }

void CatalogueCoilPanel::wwRadioGroupBARClick() { drawFromChoices(); }

// A change of application empties both stored coils; the side, valve and pump choices leave them
// as they are.
void CatalogueCoilPanel::wwRadioGroupBACChange() {
    m_cat.S.Mybatterie[iBatterieExterne1] = Mybatterie{};
    m_cat.S.Mybatterie[iBatterieExterne2] = Mybatterie{};
}

void CatalogueCoilPanel::wwRadioGroupBAVEXClick() { drawFromChoices(); }

// Closes the panel. A back rule replaces the default handling of the form's post-heating group,
// and sendBack follows in either case.
void CatalogueCoilPanel::BitBtnWithColor4Click() {
    const int app = wwRadioGroupBAC->itemIndex();
    if (rules.back) {
        rules.back(app);
    } else if (postHeating && (app == 5 || app == 6)) {
        // For the reversible applications (5 and 6), a second stored coil rules out a separate
        // post-heating: items from 1 up are disabled and the selection returns to 0. Without a
        // second coil they are enabled again.
        const bool second = !m_cat.S.Mybatterie[iBatterieExterne2].NVapplication.isEmpty();
        for (int i = 1; i < postHeating->count(); ++i) postHeating->setItemEnabled(i, !second);
        if (second && postHeating->itemIndex() > 0) postHeating->setItemIndex(0);
    }
    sendBack();
}

QString CatalogueCoilPanel::hintBAC() const { return wwRadioGroupBAC->itemText(wwRadioGroupBAC->itemIndex()); }

// A side hint rule takes over completely. Otherwise item 0 gives a text and the remaining items
// give an empty one.
QString CatalogueCoilPanel::hintSide(const ui::KvRadioGroup* side) const {
    if (rules.sideHint) return rules.sideHint(side->itemIndex());
    return side->itemIndex() == 0 ? m_dm.findText(QStringLiteral("txt0791")).value_or(QString()) : QString();
}

QString CatalogueCoilPanel::hintBAVEX() const {
    return wwRadioGroupBAVEX->itemIndex() == 1 ? m_dm.findText(QStringLiteral("txt0353")).value_or(QString()) : QString();
}

// Rebuilds the whole price grid from the current choices. A prices rule supplies the finished
// grid; otherwise the blocks are appended in the order application, left side, right side, valve
// kit, pump, which is the order of the lines.
void CatalogueCoilPanel::PrixBA() {
    if (rules.prices) {
        m_cat.S.StringGridBA = rules.prices();
        fillGrid();
        return;
    }
    QVector<PrixRow> rows;
    try {
        // The rows are read afresh on each call, so opening the panel, with its three click
        // handlers, reads them three times. After a failed read the grid is still rebuilt, from an
        // empty list, and the former choice's prices do not stay.
        rows = readPrixRows(m_dm, m_dm.S.ModeleHR);
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
    const PriceSettings s = priceSettings(m_dm);
    auto text = [this](const char* k) { return m_dm.findText(QString::fromLatin1(k)).value_or(QString()); };
    PriceGrid g;
    LineTexts none;
    // This blank set is copied as the start of each block, so the heater rules are off for the
    // whole grid.
    none.heaterRules = false;
    // Application block.
    const int app = wwRadioGroupBAC->itemIndex();
    LineTexts a = none;
    a.description[0] = CaptionInLine(text("txt0803"));
    // The title is trimmed because group titles may be framed with spaces. A title "Coil" with
    // application "DX" reads "Coil (DX)".
    a.description[1] = (externalCoil ? externalCoil->title().trimmed() : QString()) + QStringLiteral(" (") +
                       wwRadioGroupBAC->itemText(app) + u')';
    appendDrawingLines(rows, app >= 0 && app < 7 ? coilNumber(rules.applicationOffsets[size_t(app)]) : -1, a, s, g);
    // Side options.
    for (auto [group, offset] : {std::pair{wwRadioGroupBAL, rules.leftOffset}, std::pair{wwRadioGroupBAR, rules.rightOffset}}) {
        LineTexts side = none;
        // Only item 0 gets its own description here; the other side items leave it unset.
        if (group->itemIndex() == 0) side.description[0] = text("txt0791");
        appendDrawingLines(rows, group->itemIndex() >= 0 ? coilNumber(offset + group->itemIndex()) : -1, side, s, g);
    }
    // Valve kit.
    if (valveKitNumber) {
        LineTexts kit = none;
        const int k = wwRadioGroupBAV3V->itemIndex();
        if (k == 1) kit.description[0] = CaptionInLine(text("txt0802"));
        appendDrawingLines(rows, k >= 0 ? valveKitNumber(app, k) : -1, kit, s, g);
    }
    // Coil pump.
    LineTexts pump = none;
    pump.description[0] = text("txt0878");
    // An unticked box, or rules without a pump offset, passes -1 in place of a drawing number.
    appendDrawingLines(rows, wwCheckBoxBAPompe->isChecked() && rules.pumpOffset >= 0 ? coilNumber(rules.pumpOffset) : -1,
                       pump, s, g);
    // Finishing comes after the last block because it works on the complete set of lines. The
    // result must be stored before fillGrid, which reads the session's grid and not the local one.
    FinishGrid(g, s);
    m_cat.S.StringGridBA = g;
    fillGrid();
}

void CatalogueCoilPanel::fillGrid() { fillCatalogueGrid(*StringGridBA, m_cat.S.StringGridBA, 8); }

} // namespace kv
