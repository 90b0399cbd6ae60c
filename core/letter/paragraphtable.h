#pragma once

#include <array>

// The body paragraphs of a letter and how many templates the library holds
// for each: the one table the program and the build-time converter of the
// template sources both read.
namespace TemplateLibrary {

struct Paragraph
{
    int numero;
    int nombreDeTemplates;
};

// The four body paragraphs, in the order of the letter; there is no paragraph 3.
constexpr std::array<Paragraph, 4> kParagraphes = {{{1, 184}, {2, 144}, {4, 178}, {5, 10}}};

// Progress steps of one extraction: one per index file and per template.
constexpr int kEtapesExtraction = [] {
    int steps = 0;
    for (const Paragraph &p : kParagraphes)
        steps += 1 + p.nombreDeTemplates;
    return steps;
}();
static_assert(kEtapesExtraction == 520);

} // namespace TemplateLibrary
