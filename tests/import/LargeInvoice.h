#pragma once
// An invoice of many items and instalments made from the complete invoice fixture: its items
// repeated in turn (numbered from 1) and its instalments replaced by `instalments` of its own.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace import_test {

inline std::string LargeInvoice(const std::string& fixtureFolder, int items, int instalments) {
    std::ifstream file(fixtureFolder + "/import-nfe-completa.xml", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string text = bytes.str();

    const size_t firstItem = text.find("<det nItem=");
    const size_t afterItems = text.find("<total>");
    const size_t firstDup = text.find("<dup>");
    const size_t afterDups = text.find("</cobr>");
    if (firstItem == std::string::npos || firstDup == std::string::npos)
        throw std::runtime_error("the complete invoice fixture is missing");

    // Each fixture item without its opening tag, which carries the number.
    std::vector<std::string> bodies;
    for (size_t at = firstItem; at < afterItems;) {
        const size_t body = text.find('>', at) + 1;
        const size_t end = text.find("</det>", body) + 6;
        bodies.push_back(text.substr(body, end - body));
        at = text.find("<det nItem=", end);
        if (at == std::string::npos) break;
    }

    std::string invoice = text.substr(0, firstItem);
    for (int i = 0; i < items; ++i)
        invoice +=
            "<det nItem=\"" + std::to_string(i + 1) + "\">" + bodies[i % bodies.size()] + "\n";
    invoice += text.substr(afterItems, firstDup - afterItems);
    for (int j = 0; j < instalments; ++j) {
        char due[16];
        std::snprintf(due, sizeof due, "%04d-%02d-10", 2024 + (j + 6) / 12, (j + 6) % 12 + 1);
        invoice += "<dup>\n<nDup>" + std::to_string(j + 1) + "</nDup>\n<dVenc>" + due +
                   "</dVenc>\n<vDup>13.76</vDup>\n</dup>\n";
    }
    invoice += text.substr(afterDups);
    return invoice;
}

}  // namespace import_test
