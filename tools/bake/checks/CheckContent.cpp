/*
 * Starts a runtime on the baked folder and runs the registered rules over its content.
 */
#include "bake/checks/CheckContent.h"

#include "bake/checks/Inspection.h"

namespace bake {

void CheckContent(const Sources& sources, const Path& bakedFolder, Problems& problems) {
    RuntimeOptions options;
    options.ContentFolder = bakedFolder;
    const Runtime runtime(options);
    // Needs the runtime above, since its constructor reads the catalogue and loads records.
    const Inspection content(sources, problems);
    for (const ContentRule::Function rule : ContentRule::All()) rule(content);
}

}  // namespace bake
