/*
 * Turns the widgets under a form into sorted text lines, so that two starts can be compared as
 * plain lists. Each line joins a widget's path to a caption, a picture's size and hash, or the
 * name of a missing picture. The filters at the end work on these lines alone, so they depend on
 * the exact markers written here.
 */
#include "StartFormView.h"

#include <KvUi.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>

namespace kvsuite {

namespace {
// Climbs from the widget to the form, which is left out; unnamed siblings of one class get the
// same path.
QString pathOf(const QWidget* w, const QWidget* form) {
    QStringList parts;
    for (const QWidget* x = w; x && x != form; x = x->parentWidget())
        parts.prepend(x->objectName().isEmpty() ? QString::fromLatin1(x->metaObject()->className()) : x->objectName());
    return parts.join(u'/');
}

QString pictureOf(const QPixmap& pm) {
    if (pm.isNull()) return QString();
    // One fixed pixel format, so that equal pictures hash alike whatever format they were stored
    // in.
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    return QStringLiteral("%1x%2 #%3").arg(img.width()).arg(img.height()).arg(qHashBits(img.constBits(), size_t(img.sizeInBytes())));
}
} // namespace

QStringList startFormView(QWidget* form) {
    QStringList out;
    if (!form) return out;
    out << QStringLiteral("title: ") + form->windowTitle();
    QList<QWidget*> all = form->findChildren<QWidget*>();
    for (QWidget* w : all) {
        // Relative to the form, so this holds even while the form itself is not shown.
        if (!w->isVisibleTo(form)) continue;
        const QString at = pathOf(w, form);
        const QVariant missing = w->property(kv::ui::MissingPictureProperty);
        if (missing.isValid() && !missing.toString().isEmpty()) out << at + QStringLiteral(" missing picture: ") + missing.toString();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!l->text().isEmpty()) out << at + QStringLiteral(" text: ") + l->text();
            const QString pic = pictureOf(l->pixmap());
            if (!pic.isEmpty()) out << at + QStringLiteral(" picture: ") + pic;
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (!b->text().isEmpty()) out << at + QStringLiteral(" text: ") + b->text();
            if (!b->icon().isNull()) out << at + QStringLiteral(" picture: ") + pictureOf(b->icon().pixmap(b->iconSize()));
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (!g->title().isEmpty()) out << at + QStringLiteral(" text: ") + g->title();
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            out << at + QStringLiteral(" text: ") + e->text();
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            out << at + QStringLiteral(" text: ") + c->currentText();
        }
    }
    // Makes the result independent of the order in which the children were created.
    out.sort();
    return out;
}

QStringList untranslatedCaptions(const QStringList& view) {
    static const QRegularExpression key(QStringLiteral(R"((text|title): .*\btxt[0-9]{4}\b)"));
    return view.filter(key);
}

QStringList missingPictures(const QStringList& view) { return view.filter(QStringLiteral(" missing picture: ")); }

// The marker " picture: " also occurs inside " missing picture: ", so five matches with two
// missing give three.
int pictureCount(const QStringList& view) { return int(view.filter(QStringLiteral(" picture: ")).size()) - int(missingPictures(view).size()); }

} // namespace kvsuite
