/*
 * Declares bakers that share one signature, though none of these looks at the other sources: each
 * reads its own source and adds a single asset to the output.
 */
#pragma once

#include "bake/core/Output.h"
#include "bake/core/Sources.h"

// The formats that become JSON, or need no work.
namespace bake {

void BakeScene(const Source& source, const Sources& sources, Output& output);
void BakeTemplate(const Source& source, const Sources& sources, Output& output);
void BakeRecord(const Source& source, const Sources& sources, Output& output);
void BakeCopySheet(const Source& source, const Sources& sources, Output& output);
// The result depends on the fonts installed on the machine too.
void BakeFont(const Source& source, const Sources& sources, Output& output);
void BakeAsItIs(const Source& source, const Sources& sources, Output& output);

}  // namespace bake
