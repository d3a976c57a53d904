#pragma once

// The developer tools as a main tool opens them on framework messages: the
// model explorer (children or owners), the property editor and the script
// dialog, each over the message's element.

class TCommandLineDlg;
class TElement;
class TTechnology;

namespace VyvojovaZprava {
constexpr int ExploreElement = 39;
constexpr int ExploreOwners = 40;
constexpr int EditProperties = 63;
constexpr int OpenScriptDialog = 87;
} // namespace VyvojovaZprava

/// A model explorer over the element, one of the main tool's tools; with
/// `owners` it shows the element's owners, captioned "Model vlastníků".
void ProhlizejModel(TTechnology &mainTool, TElement *element, bool owners);
/// A property editor over the element, one of the main tool's tools.
void UpravVlastnosti(TTechnology &mainTool, TElement *element);
/// A script dialog working on the element; it frees itself when closed.
TCommandLineDlg *OtevriSkriptovyDialog(TElement *element);
