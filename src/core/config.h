// The settings record: high-score table and the two sound switches, stored in "wuxal.conf".
#pragma once
#include "core/layout.h"

#include <cstddef>
#include <cstdint>

// The record's fields and where each lies in the file: layout::record.
struct config {
    static const std::size_t dateiGroesse = layout::record::size; /* bytes of the record in the file */
    static const int eintraege = layout::record::entries;         /* table entries, 0..8 shown, 9 the spare */
    static const int zellen = layout::record::cells;              /* letter-code cells per name */

    char kennung[layout::record::tagBytes]; /* tag "Wuxal", written by the reset; read back but never checked */
    int32_t namen[eintraege][zellen];  /* letter codes of the names */
    int32_t punkte[eintraege];         /* scores, non-increasing from entry 0 */
    int32_t sound;                     /* sound effects: non-zero = on */
    int32_t musik;                     /* music: non-zero = on */

    config();

    // 0 when the file was read, 1 when there is none.
    int lesen();
    void schreiben() const;
    void zuruecksetzen();

    // The file image, every int big-endian. bytes holds dateiGroesse bytes.
    void inBytes(unsigned char* bytes) const;
    // Takes the first n bytes of an image; the rest of the record keeps what it held.
    void ausBytes(const unsigned char* bytes, std::size_t n);

private:
    void standardwerte();
};
