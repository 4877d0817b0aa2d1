-- The local figure gallery shipped empty beside the program as
-- "FigureGallery.db"; the build makes it from this text, and the tests make
-- their fixture databases from it. The program never creates tables.
CREATE TABLE categories (
    id INTEGER PRIMARY KEY,
    name TEXT,
    parentId INTEGER,
    fullPath TEXT
);

CREATE TABLE figures (
    id INTEGER PRIMARY KEY,
    name TEXT,
    categoryId INTEGER,
    header TEXT,
    footer TEXT,
    imageData BLOB,
    smallImageData BLOB,
    thumbnailImageData BLOB,
    figureData BLOB,
    clipboardData BLOB,
    hashCode TEXT,
    lastUpdated TEXT,
    fullPath TEXT,
    userCreated INTEGER
);

CREATE INDEX categoriesByParent ON categories(parentId);
CREATE INDEX figuresByCategory ON figures(categoryId);
