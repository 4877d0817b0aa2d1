#pragma once

// The program's HTML pages are read as HTML whatever the system's MIME
// database calls their files. Some systems (Debian's shared-mime-info among
// them) give ".htm" and ".html" the type "application/xhtml+xml", which the
// toolkit's HTML window, knowing only "text/html", would show as plain text
// with every tag visible. Installs the filter once; later calls do nothing.
void InstallHtmlPageFilter();
