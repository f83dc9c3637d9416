/*
 * Packs named parts into a zip archive held in memory and unpacks such an archive again, both
 * through libzip. make() has libzip write into a memory source, closes the archive and only then
 * copies the finished bytes out; read() walks the caller's bytes without changing them. Both are
 * all or nothing: a part that fails gives an empty result, not a shorter list or archive.
 */
#include "ZipPackage.h"

#include <zip.h>

namespace zippackage {

QByteArray make(const QList<Part>& parts)
{
    zip_error_t why;
    zip_error_init(&why);
    // The archive is made in memory; the source outlives the archive to be read back.
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &why);
    // On success the archive takes `memory` over; on failure it stays ours, hence the free below.
    zip_t* archive = memory ? zip_open_from_source(memory, ZIP_TRUNCATE, &why) : nullptr;
    zip_error_fini(&why);
    if (!archive) {
        if (memory) zip_source_free(memory);
        return {};
    }
    // zip_close and zip_discard drop the archive's own reference; this second one keeps the
    // written bytes readable until the last zip_source_free.
    zip_source_keep(memory);
    const auto discard = [&] {
        zip_discard(archive);
        zip_source_free(memory);
        return QByteArray();
    };
    for (const Part& part : parts) {
        // The bytes are not copied (last argument 0) and are read as the archive closes, so
        // `parts` must stay unchanged until zip_close.
        zip_source_t* source = zip_source_buffer(archive, part.data.constData(), zip_uint64_t(part.data.size()), 0);
        if (!source) return discard();
        // A name given twice replaces the earlier entry. The source passes to the archive only on
        // success, so a failure frees it here.
        const zip_int64_t index =
            zip_file_add(archive, part.name.toUtf8().constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return discard();
        }
        if (part.stored && zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0) < 0) return discard();
    }
    if (zip_close(archive) < 0) return discard();
    QByteArray bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(memory, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && zip_source_open(memory) == 0) {
        bytes.resize(qsizetype(stat.size));
        if (zip_source_read(memory, bytes.data(), stat.size) != zip_int64_t(stat.size)) bytes.clear();
        zip_source_close(memory);
    }
    zip_source_free(memory);
    return bytes;
}

QList<Part> read(const QByteArray& bytes)
{
    zip_error_t why;
    zip_error_init(&why);
    zip_source_t* memory = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &why);
    zip_t* archive = memory ? zip_open_from_source(memory, ZIP_RDONLY, &why) : nullptr;
    zip_error_fini(&why);
    if (!archive) {
        if (memory) zip_source_free(memory);
        return {};
    }
    QList<Part> parts;
    const zip_int64_t n = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_NAME)) {
            parts.clear();
            break;
        }
        Part part{QString::fromUtf8(st.name), QByteArray(qsizetype(st.size), '\0'),
                  (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE};
        zip_file_t* f = zip_fopen_index(archive, zip_uint64_t(i), 0);
        // An entry that did not open counts as -1, which no size equals; an empty one passes with
        // 0 bytes read.
        const zip_int64_t got = f ? zip_fread(f, part.data.data(), st.size) : -1;
        if (f) zip_fclose(f);
        if (got != zip_int64_t(st.size)) {
            parts.clear();
            break;
        }
        parts.append(part);
    }
    zip_discard(archive);  // the source with it
    return parts;
}

}  // namespace zippackage
