#pragma once

// Registers the maker of every language's code generator with the engine
// (CodeGenerator::Register), so that symbolic values write their code through
// them. InitializeExportLibrary calls it; calling it again is harmless.
void RegisterCodeGenerators();
