// The devices of the page model: each turns a whole document into its file format.
#pragma once

#include <krgrf/page.h>

#include <string>
#include <string_view>
#include <vector>

namespace krgrf
{
// Text file: the text stream, UTF-8, one line per printed line, no page breaks.
std::string TextFile(const Document& doc);

// Display list: the model as deterministic text (UTF-8), one element a line. It is also the overview
// file that the list window shows.
std::string DisplayList(const Document& doc);
// Reads a display list back; false with the reason in error when the text is not one.
bool ReadDisplayList(std::string_view text, Document& doc, std::string& error);

// RTF: text lines as paragraphs in the document's fonts, figures as embedded metafiles, a page break
// where the model breaks pages.
std::string Rtf(const Document& doc);
// The RTF that the last RTF output wrote into the file (inside path), so that the clipboard never reads a
// written file back (a pipe would wait for ever); empty when the last RTF output went elsewhere.
std::string LastRtfOutput(const std::string& insidePath);

// DXF R12 entities of every page (pages stacked downwards), each a group-code line and a value line
// ending in "\r\n"; the caller writes the header before and "ENDSEC"/"EOF" after.
struct DxfLayers
{
    std::string lines = "0";
    std::string texts = "TXT25";
    float textHeight = 2.5f; // figure labels
};
std::string DxfEntities(const Document& doc, const DxfLayers& layers);

// Enhanced metafile (through libEMF) of a page, or of the elements of some figures of it in the area
// (x, y, w, h) of the sheet. Empty when libEMF failed.
std::string Emf(const Document& doc, const Page& page);
std::string Emf(const Document& doc, const Page& page, const std::vector<int>& figures, float x, float y,
                float w, float h);
} // namespace krgrf
