#pragma once

#include <array>

// The body paragraphs of a letter and how many templates the library holds
// for each: the one table the program and the build-time converter of the
// template sources both read.
namespace TemplateLibrary {

struct Paragraph
{
    int number;
    int templateCount;
};

// The four body paragraphs, in the order of the letter; there is no paragraph 3.
constexpr std::array<Paragraph, 4> kParagraphs = {{{1, 184}, {2, 144}, {4, 178}, {5, 10}}};

// Progress steps of one extraction: one per index file and per template.
constexpr int kExtractionSteps = [] {
    int steps = 0;
    for (const Paragraph &p : kParagraphs)
        steps += 1 + p.templateCount;
    return steps;
}();
static_assert(kExtractionSteps == 520);

} // namespace TemplateLibrary
