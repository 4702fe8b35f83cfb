// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The report's PDF as readers and checkers expect its fonts to be named.

#include <QByteArray>

namespace noci {

// Qt's PDF writer embeds each font as a subset of the glyphs the document
// uses, and tags the subset in its font descriptor ("/FontName
// /QDDAAA+DejaVuSans"), but not in the font dictionaries' /BaseFont, which
// readers take as the font's name: they then look for the whole font on the
// machine and report the subset as a whole font. The tag is added to every
// /BaseFont naming a tagged font, and the cross-reference table follows the
// bytes moved. A file laid out otherwise than Qt writes it comes back as it
// was.
QByteArray tagFontSubsets(const QByteArray& pdf);

} // namespace noci
