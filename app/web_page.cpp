#include "app/web_page.h"

#include "window/layout.h"

#include <emscripten/val.h>
#include <string>

namespace kirvalo {

void fitPageCanvasToWindow()
{
    // The page hands Qt its canvas as the first of qtContainerElements.
    const emscripten::val canvas = emscripten::val::module_property("qtContainerElements")[0];
    emscripten::val style = canvas["style"];
    style.set("width", std::to_string(layout::pixels(layout::window.clientWidth)) + "px");
    style.set("height", std::to_string(layout::pixels(layout::window.clientHeight)) + "px");
}

} // namespace kirvalo
