package com.tavimor;

import java.io.IOException;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/** Stands in for the app's view of its own assets. */
final class Assets {
    private Assets() {}

    /** The bare names of the files directly in the folder, sorted. The folder's last slash is optional. */
    static String[] list(String appArchive, String folder) throws IOException {
        String prefix = ("assets/" + folder + "/").replaceAll("/+$", "/");
        try (ZipFile archive = new ZipFile(appArchive)) {
            return archive.stream()
                    .map(ZipEntry::getName)
                    .filter(path -> path.startsWith(prefix))
                    .map(path -> path.substring(prefix.length()))
                    .filter(name -> !name.isEmpty() && !name.contains("/"))
                    .sorted()
                    .toArray(String[]::new);
        }
    }
}
