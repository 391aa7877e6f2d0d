#pragma once

class BrowserEngine;

// Loads the web engine module on first need.
namespace BrowserEngineLoader {

// The engine, loading its module on the first call. Null if the module cannot
// be loaded; the reason is written to stderr once and later calls return null.
BrowserEngine* engine();

// The engine if a pane has loaded it already; never loads the module.
BrowserEngine* loaded();

}  // namespace BrowserEngineLoader
