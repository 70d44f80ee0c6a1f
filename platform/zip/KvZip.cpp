#include "KvZip.h"

#include <QFile>
#include <QRegularExpression>
#include <memory>
#include <zip.h>

namespace kv::zip {

namespace {

QString openError(int code) {
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    QString msg = QString::fromUtf8(zip_error_strerror(&err));
    zip_error_fini(&err);
    return msg;
}

QString archiveError(zip_t* za) { return QString::fromUtf8(zip_error_strerror(zip_get_error(za))); }

bool bareName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(u'/')
           && !name.contains(u'\\');
}

struct Closer {
    void operator()(zip_t* za) const {
        if (za) zip_discard(za);
    }
};
using ZipPtr = std::unique_ptr<zip_t, Closer>;

ZipPtr openArchive(const QString& path, int flags) {
    int code = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), flags, &code);
    if (!za) throw ZipError(QStringLiteral("%1: %2").arg(path, openError(code)));
    return ZipPtr(za);
}

} // namespace

void addEntries(const QString& archivePath, const std::vector<Entry>& entries) {
    for (const Entry& e : entries)
        if (!bareName(e.name)) throw ZipError(QStringLiteral("%1: not a bare file name").arg(e.name));
    ZipPtr za = openArchive(archivePath, ZIP_CREATE);
    for (const Entry& e : entries) {
        zip_source_t* src = zip_source_buffer(za.get(), e.data.constData(), zip_uint64_t(e.data.size()), 0);
        if (!src) throw ZipError(QStringLiteral("%1: %2").arg(archivePath, archiveError(za.get())));
        const QByteArray name = e.name.toUtf8();
        if (zip_file_add(za.get(), name.constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(src);
            throw ZipError(QStringLiteral("%1: %2").arg(archivePath, archiveError(za.get())));
        }
    }
    // zip_close writes a temporary file and renames it over the archive; on failure it
    // removes the temporary file and leaves the archive open, which the closer discards.
    if (zip_close(za.get()) != 0) throw ZipError(QStringLiteral("%1: %2").arg(archivePath, archiveError(za.get())));
    (void)za.release();
}

QStringList entryNames(const QString& archivePath) {
    ZipPtr za = openArchive(archivePath, ZIP_RDONLY);
    QStringList names;
    const zip_int64_t n = zip_get_num_entries(za.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(za.get(), zip_uint64_t(i), 0);
        if (name) names << QString::fromUtf8(name);
    }
    return names;
}

QByteArray readEntry(const QString& archivePath, const QString& name) {
    ZipPtr za = openArchive(archivePath, ZIP_RDONLY);
    const QByteArray n = name.toUtf8();
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(za.get(), n.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        throw ZipError(QStringLiteral("%1: no entry %2").arg(archivePath, name));
    zip_file_t* f = zip_fopen(za.get(), n.constData(), 0);
    if (!f) throw ZipError(QStringLiteral("%1: %2").arg(archivePath, archiveError(za.get())));
    QByteArray data(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t got = zip_fread(f, data.data(), st.size);
    zip_fclose(f);
    if (got < 0 || zip_uint64_t(got) != st.size) throw ZipError(QStringLiteral("%1: cannot read %2").arg(archivePath, name));
    return data;
}

bool matchesMasks(const QString& fileName, const QString& masks) {
    for (const QString& m : masks.split(u';', Qt::SkipEmptyParts)) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(m.trimmed()),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(fileName).hasMatch()) return true;
    }
    return false;
}

} // namespace kv::zip
