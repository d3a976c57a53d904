// Checks that every #include of the repository follows the layer table of the
// design: dependencies point downwards only, programs stay apart, and widgets
// appear only in the folders that may show windows. Prints "file:line: reason"
// for each offence and fails when there is one.
//
// usage: layercheck <repository root> <QtWidgets include folder>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A source folder and the folders its files may include from. The longest
// matching folder applies; "programs/*" stands for each program's own folder.
struct Layer
{
    std::string folder;
    std::vector<std::string> mayInclude;
};

const std::vector<std::string> kPlatform{"platform/"};
const std::vector<Layer> kLayers{
    {"platform/text", {"platform/text"}},
    {"platform/ui", {"platform/ui", "platform/text", "platform/office"}},
    {"platform/paradox", {"platform/paradox", "platform/text"}},
    {"platform/dbase", {"platform/dbase", "platform/text"}},
    {"platform/data", {"platform/data", "platform/paradox", "platform/dbase", "platform/text", "platform/ui"}},
    {"platform/office", {"platform/office", "platform/data", "platform/text", "platform/ui"}},
    {"platform/canvas", {"platform/canvas", "platform/text", "platform/ui"}},
    {"framework", {"framework", "platform/"}},
    {"forest/mensuration", {"forest/mensuration", "platform/"}},
    {"forest/model", {"forest/model", "framework", "platform/"}},
    {"forest/database", {"forest/database", "forest/model", "framework", "platform/"}},
    {"forest/unit", {"forest/unit", "forest/database", "forest/model", "framework", "platform/"}},
    {"script", {"script", "forest/unit", "forest/database", "forest/model", "framework", "platform/"}},
    {"forest/ui", {"forest/ui", "script", "forest/unit", "forest/database", "forest/model", "framework", "platform/"}},
    {"programs/*", {"forest/ui", "script", "forest/unit", "forest/database", "forest/model", "forest/mensuration", "framework", "platform/"}},
};

// Folders whose files may include widgets.
const std::vector<std::string> kWidgetFolders{"platform/ui/qt", "platform/canvas/qt", "forest/ui", "programs"};
// Print-support headers that are windows too.
const std::set<std::string> kPrintDialogs{"QPrintDialog", "QPrintPreviewDialog", "QPrintPreviewWidget", "QPageSetupDialog", "QAbstractPrintDialog"};

bool under(const std::string &path, const std::string &folder)
{
    if (folder.back() == '/')
        return path.rfind(folder, 0) == 0;
    return path == folder || path.rfind(folder + "/", 0) == 0;
}

std::string programOf(const std::string &path)
{
    if (!under(path, "programs"))
        return {};
    const auto end = path.find('/', 9);
    return path.substr(0, end);
}

const Layer *layerOf(const std::string &path)
{
    const Layer *best = nullptr;
    for (const Layer &layer : kLayers) {
        const std::string folder = layer.folder == "programs/*" ? "programs" : layer.folder;
        if (under(path, folder) && (!best || folder.size() > best->folder.size()))
            best = &layer;
    }
    return best;
}

std::set<std::string> widgetHeaders(const fs::path &widgetsDir)
{
    std::set<std::string> names(kPrintDialogs);
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(widgetsDir, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.empty() && name[0] == 'Q' && entry.path().extension().empty())
            names.insert(name);
    }
    if (error || names.size() == kPrintDialogs.size())
        std::cerr << "layercheck: no QtWidgets headers in " << widgetsDir << "\n";
    return names;
}

// The target of an #include line and whether it is written with angle
// brackets; empty when the line is no include.
std::pair<std::string, bool> includeTarget(const std::string &line)
{
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#')
        return {};
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0)
        return {};
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (line[at] != '"' && line[at] != '<'))
        return {};
    const char close = line[at] == '"' ? '"' : '>';
    const std::size_t end = line.find(close, at + 1);
    if (end == std::string::npos)
        return {};
    return {line.substr(at + 1, end - at - 1), close == '>'};
}

// Whether an angle-bracket include names a widgets header.
bool isWidgetsHeader(std::string target, const std::set<std::string> &widgets)
{
    for (const char *module : {"QtWidgets/", "QtPrintSupport/"})
        if (target.rfind(module, 0) == 0)
            target.erase(0, std::string(module).size());
    if (target == "QtWidgets")
        return true;
    if (target.size() > 2 && target.compare(target.size() - 2, 2, ".h") == 0)
        target.resize(target.size() - 2);
    return widgets.count(target) > 0;
}

bool widgetsAllowed(const std::string &path)
{
    return std::any_of(kWidgetFolders.begin(), kWidgetFolders.end(), [&](const std::string &f) { return under(path, f); });
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: layercheck <repository root> <QtWidgets include folder>\n";
        return 2;
    }
    const fs::path root(argv[1]);
    const std::set<std::string> widgets = widgetHeaders(argv[2]);

    int offences = 0;
    for (const std::string top : {"platform", "framework", "forest", "script", "programs"}) {
        if (!fs::exists(root / top))
            continue;
        for (const auto &entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            const std::string path = fs::relative(entry.path(), root).generic_string();
            const Layer *layer = layerOf(path);
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const auto [target, angled] = includeTarget(line);
                if (target.empty())
                    continue;
                std::string reason;
                if (!angled) {
                    if (target.find('/') == std::string::npos || under(target, "tools") || !layer)
                        continue;
                    const bool allowed = std::any_of(layer->mayInclude.begin(), layer->mayInclude.end(),
                                                     [&](const std::string &f) { return under(target, f); })
                        || (layer->folder == "programs/*" && programOf(target) == programOf(path));
                    if (!allowed)
                        reason = layer->folder + " may not include " + target;
                } else if (!widgetsAllowed(path) && isWidgetsHeader(target, widgets)) {
                    reason = "widgets outside the window folders";
                }
                if (!reason.empty()) {
                    std::cout << path << ":" << number << ": " << reason << "\n";
                    ++offences;
                }
            }
        }
    }
    if (offences)
        std::cout << offences << " include(s) against the layer table\n";
    return offences ? 1 : 0;
}
