#pragma once

class BrowserEngine;
class QString;

// Loads the web engine module on first need.
namespace BrowserEngineLoader {

// The engine, loading its module on the first call. Null if the module cannot
// be loaded; the reason is written to stderr once and later calls return null.
BrowserEngine* engine();

// The engine if a pane has loaded it already; never loads the module.
BrowserEngine* loaded();

// The folder the module is looked for in: the program's own by default. A
// program run from the build tree (a test) points it at the build's top folder.
void setModuleDirectory(const QString& directory);

}  // namespace BrowserEngineLoader
