// SDL backends live in this folder.
