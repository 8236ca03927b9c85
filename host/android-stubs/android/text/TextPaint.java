package android.text;

public class TextPaint extends android.graphics.Paint {}
